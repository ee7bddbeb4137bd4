#include "engine/reflect/Register.h"
#include "player/tank/Aiming.h"
#include "player/tank/Player.h"

/// A fire point that pitches toward the tank's target by itself, every frame, so that what a gun spawns at it leaves
/// toward the target. Its parent should stay level: it turns in its parent's axes.
class SetFirePointRotate : public Component {
public:
    Vec3 TargetPos = kForward;  // the way it turns to

private:
    void Update() override {
        TargetPos = Player::self ? Player::self->AimFrom(Owner().Position()) : kForward;
        Aiming::TurnToward(Owner(), TargetPos);
    }
};

REGISTER(SetFirePointRotate, Component, FIELDS(TargetPos));
