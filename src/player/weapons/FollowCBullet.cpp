/*
 * Flies a shot of the plane's gun and ends it on an enemy it touches or on the plane's target once
 * that is near. Both ways lead to Hit, which deals the damage and gives the shot back to the pool.
 */
#include "player/weapons/FollowCBullet.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "player/plane/FollowC.h"
#include "player/weapons/Combat.h"

REGISTER(FollowCBullet, Component, FIELDS(attackspeed, bulleteffect, hurtt), STATE(hurtVal));

namespace {

/// How near it must pass, in frames of its flight.
constexpr float kNearMissFrames = 2.5f;

}  // namespace

void FollowCBullet::SetDir(Vec3 shootPos) {
    Owner().SetRotation(LookRotation(shootPos - FollowC::self->Owner().Position()));
}

void FollowCBullet::OnEnable() {
    // The damage is fixed here for the flight. Without a plane, hurtVal keeps its last value.
    if (FollowC::self) {
        hurtVal = FollowC::self->GetDamage();
    }
}

void FollowCBullet::Update() {
    const float step = attackspeed * Tool::deltaTime;
    Combat::FlyForward(Owner(), step);
    const Ref<Biont> target = Combat::PlanesTarget();
    // Checked after the step. At attackspeed 40 and a frame of 0.02 the step is 0.8, so a target
    // nearer than 2 is hit.
    if (target && Distance(target->GetShootTarPos(), Owner().Position()) < step * kNearMissFrames) {
        Hit(*target);
    }
}

void FollowCBullet::OnTriggerEnter(Collider& other) {
    if (const Ref<Biont> victim = Combat::EnemyOf(other)) {
        Hit(*victim);
    }
}

void FollowCBullet::Hit(Biont& target) {
    if (Combat::HasAimPoint(target)) {
        Combat::Spawn(bulleteffect, target.GetShootTarPos());
    }
    Combat::Hit(target, {hurtVal}, hurtt == HurtType::NON ? HurtType::Red : hurtt);
    Pool::SetRecycleOrDestroy(Owner());
}
