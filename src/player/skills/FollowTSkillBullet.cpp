#include "player/skills/FollowTSkillBullet.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "framework/pool/Pool.h"
#include "player/tank/Player.h"
#include "player/weapons/Combat.h"
#include "state/Data.h"

REGISTER(FollowTSkillBullet, Component,
         FIELDS(MoveDistanceZ, DeadEffect, DeadAudioClip, MoveTm, MoveDistanceY, isUseReal, isHaveSpeedAdd, MoveSpeed,
                bulletTarget));

namespace {

constexpr float kLaunchDelay = 0.01f;  // lets the spawner set its range first
constexpr float kLife = 3;
constexpr float kGroundReach = 300;
constexpr float kDropWithoutGround = 20;
constexpr float kSlowStart = 10;
constexpr float kAcceleration = 80;
constexpr float kLoft = 45;  // degrees above its marker at the start, and none at the end
constexpr float kSteepestLoft = 42;
constexpr float kArrived = 0.5f;

}  // namespace

void FollowTSkillBullet::SetCtrolMove(float speed, float moveZ) {
    MoveSpeed = speed;
    MoveDistanceZ = moveZ;
}

void FollowTSkillBullet::OnEnable() {
    After(kLaunchDelay, [this] { Launch(); });
}

void FollowTSkillBullet::Launch() {
    // The level may have been left in the moment before the launch, which put the bomb away with the pool.
    if (!Owner().IsShown()) {
        return;
    }
    if (!Player::self) {
        Pool::SetRecycleOrDestroy(Owner());
        return;
    }
    tempSpeed = isHaveSpeedAdd ? kSlowStart : MoveSpeed;
    const Vec3 tarPos = LandingPoint();
    if (isUseReal) {
        targetPosTF = Combat::Spawn(bulletTarget, tarPos);
        Run(FlySteered(tarPos));
    } else {
        FlyArc(tarPos);
    }
    After(kLife, [this] { Pool::SetRecycleOrDestroy(Owner()); });
}

Vec3 FollowTSkillBullet::LandingPoint() const {
    const Vec3 start = Owner().Position();
    const Vec3 below = Combat::GroundBelow(start, kGroundReach).value_or(start - kUp * kDropWithoutGround);
    return below + kForward * (Player::self->isLookRight ? MoveDistanceZ : -MoveDistanceZ);
}

void FollowTSkillBullet::FlyArc(Vec3 tarPos) {
    const float half = MoveTm / 2;
    Tween::MoveY(Owner(), Owner().Position().y + MoveDistanceY, half).SetEase(Ease::OutQuad);
    Tween::MoveY(Owner(), tarPos.y, half).SetEase(Ease::InQuad).SetDelay(half);
    Tween::MoveZ(Owner(), tarPos.z, MoveTm);
}

Routine FollowTSkillBullet::FlySteered(Vec3 tarPos) {
    const float DistanceToTarget = Distance(Owner().Position(), tarPos);
    while (true) {
        // The marker rides along when the pool is on a platform.
        const Vec3 goal = targetPosTF ? targetPosTF->Position() : tarPos;
        const float distance = Distance(Owner().Position(), goal);
        Owner().LookAt(goal);
        Owner().Rotate({-std::min(InverseLerp(0, DistanceToTarget, distance) * kLoft, kSteepestLoft), 0, 0});
        Combat::FlyForward(Owner(), std::min(tempSpeed * Time::Delta(), distance));
        if (distance < kArrived) {
            co_return;
        }
        co_await NextFrame();
    }
}

void FollowTSkillBullet::Update() {
    if (tempSpeed < MoveSpeed) {
        tempSpeed += kAcceleration * Time::Delta();
    }
}

void FollowTSkillBullet::OnTriggerEnter(Collider& other) {
    if (other.Layer() == Data::self->sceneLayer) {
        Combat::Spawn(DeadEffect, Owner().Position());
        Pool::SetRecycleOrDestroy(Owner());
        Combat::PlaySound(DeadAudioClip);
    }
}

void FollowTSkillBullet::OnDisable() {
    // Neither the arc nor the marker may be left for the copy's next flight.
    Tween::KillAll(Owner());
    if (targetPosTF) {
        targetPosTF->Hide();
    }
    targetPosTF = nullptr;
}
