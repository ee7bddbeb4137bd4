/*
 * Moves the shot one step a frame, then casts a ray ahead of it; an enemy on the ray takes hurtval
 * and the shot is recycled.
 */
#include "engine/physics/Physics.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "player/Biont.h"
#include "player/weapons/Combat.h"

/// A plain straight shot with a fixed damage, which hits the first enemy in its path.
class FollowCNorAttOthersBullet : public Component {
public:
    float attackspeed = 0;
    int hurtval = 0;

private:
    void Update() override;
};

REGISTER(FollowCNorAttOthersBullet, Component, FIELDS(attackspeed, hurtval));

void FollowCNorAttOthersBullet::Update() {
    const float step = attackspeed * Tool::deltaTime;
    Combat::FlyForward(Owner(), step);
    // The ray is as long as the frame's step, so a fast shot does not jump over a thin collider:
    // at 50 units a second and 0.02 s, both are 1 unit.
    const std::optional<RaycastHit> hit = Physics::Raycast(Owner().Position(), Owner().Forward(), step);
    if (const Ref<Biont> victim = hit ? Combat::EnemyOf(*hit->collider) : nullptr) {
        Combat::Hit(*victim, {hurtval}, HurtType::Red);
        Pool::SetRecycleOrDestroy(Owner());
    }
}
