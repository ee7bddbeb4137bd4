/*
 * Flies a bullet straight on, frame by frame: end checks, hit test, steering, step, and last the
 * gain in speed. The side picks the hit test: the tank's bullet is measured against the tank's
 * current target, a support plane's against the target it was given, and the others cast a ray. A
 * hit goes through EndAt, which leaves the effect and gives the bullet back to the pool.
 */
#include "engine/reflect/Register.h"
#include "framework/pool/Pool.h"
#include "player/tank/Player.h"
#include "player/weapons/FlyBullet.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"

REGISTER(FlyBullet0, FlyBullet);

namespace {

/// It looks two frames' way ahead, so that it never steps over what it should hit.
constexpr float kFramesAhead = 2;

/// From the middle of a support plane's bullet to its tip.
constexpr float kSupportBulletTip = 3;

}  // namespace

void FlyBullet0::LateUpdate() {
    // A bullet that ends here still gets this frame's chance to hit.
    if (IsLifeOver() || !IsInScreen() || !Data::self->beGameRunning) {
        Pool::SetRecycleOrDestroy(Owner());
    }
    if (TryHit()) {
        return;
    }
    SteerOffTheLane();
    Combat::FlyForward(Owner(), curMoveSpeed * Tool::deltaTime);
    // Raised last, so that the hit test and the step share one speed. At speed 20, acceleration 10
    // and a frame of 0.02, the test reaches 0.8, the step is 0.4, and the next frame starts at
    // 20.2.
    curMoveSpeed += acceleration * Tool::deltaTime;
}

bool FlyBullet0::IsInScreen() const {
    if (Data::self->isPlayerTrunX && CameraMgr::self) {
        return CameraMgr::self->IsInCameraViweX(Owner().Position().x, 0);
    }
    return Combat::IsInViewZ(Owner());
}

bool FlyBullet0::IsGetTaget() const {
    // Height and x play no part. The caller must have made sure that HitTargetBiont is set.
    const float gap = std::abs(Owner().Position().z - HitTargetBiont->GetShootTarPos().z);
    return gap < curMoveSpeed * Tool::deltaTime * kFramesAhead;
}

bool FlyBullet0::TryHit() {
    if (selfType == SelfType::Player) {
        return TryTanksTarget();
    }
    if (selfType == SelfType::SupportPlane) {
        return TryGivenTarget();
    }
    if (!HitAhead(curMoveSpeed * Tool::deltaTime * kFramesAhead)) {
        return false;
    }
    EndAt(Owner().Position());
    return true;
}

bool FlyBullet0::TryTanksTarget() {
    // Taken afresh each frame, so a bullet in flight follows the tank's change of target. It must
    // come before IsGetTaget, which reads it.
    HitTargetBiont = Player::self ? Player::self->AutoAttackEnemy : nullptr;
    if (!HitTargetBiont || !(IsGetTaget() || IsFront())) {
        return false;
    }
    Biont& target = *HitTargetBiont;
    if (CanBeHurt(target) && target.GetBeInCamera()) {
        Player::self->SetAddAnger();
        Hit(target);
    } else if (target.BeInvincible && target.IsAimedAtWhileInvincible()) {
        Player::self->SetAddAnger();
    } else if (!target.BeInvincible && Combat::IsFloatingCorpse(target)) {
        Combat::KeepAfloat(target);
    } else {
        // None of the cases fits, so the bullet flies on through the target.
        return false;
    }
    EndAt(target.GetShootTarPos());
    return true;
}

bool FlyBullet0::TryGivenTarget() {
    if (!HitTargetBiont) {
        return false;
    }
    Biont& target = *HitTargetBiont;
    const Vec3 aimPoint = target.GetShootTarPos();
    // The tip lies along kForward itself, not along the bullet's own heading.
    if (!IsWithinBody(target, Owner().Position() + kForward * kSupportBulletTip, aimPoint) || !CanBeHurt(target)) {
        return false;
    }
    Hit(target);
    EndAt(aimPoint);
    return true;
}

void FlyBullet0::EndAt(Vec3 point) {
    Combat::Spawn(destroyEffectObj, point);
    Pool::SetRecycleOrDestroy(Owner());
}

void FlyBullet0::SteerOffTheLane() {
    // Repeated each frame, so the bullet keeps turning after a side target that moves.
    if (selfType == SelfType::Player && HitTargetBiont && HitTargetBiont->isSideBiont) {
        SetDir(HitTargetBiont->GetShootTarPos(), true);
    }
}
