#include "engine/reflect/Register.h"
#include "player/tank/Aiming.h"
#include "player/tank/Player.h"

/// A fire point that pitches toward the tank's target by itself.
class SetFirePointRotate : public Component {
    void Update() override {
        Aiming::TurnToward(Owner(), Player::self ? Player::self->AimFrom(Owner().Position()) : kForward);
    }
};

REGISTER(SetFirePointRotate, Component);
