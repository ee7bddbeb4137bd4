/*
 * Moves the pig king's shots and deals their damage. Showing a shot sets it up afresh, and
 * `isMove` then decides its course: if it is already set, the caller steers the shot with
 * `ShootGarbage`; otherwise gas waits out its time and a solid shot is lobbed by tweens. Trigger
 * events do the harm, as repeated stings from gas or as one hit and a burst from the others. Shots
 * return to a pool, so hiding one has to clear its movement for the next use.
 */
#include "enemies/bosses/shoepig/PigShoeBullet.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "player/Biont.h"
#include "player/tank/Player.h"
#include "state/Data.h"

ENUM(PigShoeBullet::BulletType, 毒气, 垃圾, 蛋);
REGISTER(PigShoeBullet, Component,
         FIELDS(type, MoveDistanceY, MoveTm, baseDamage, addDamage, hurtType, hurtInterval, exitTime, DeadEffect,
                DeadAudioClip, bornAudioClip, MoveSpeed, shootAngle, fixPos),
         STATE(target, targetPos, isMove, curDamage, hurtTime, tempSpeed, DistanceToTarget), CALLS(ShootGarbage));

namespace {

constexpr float kFirstStingDelay = 0.6f;
constexpr float kSteepestPitch = 42;  // degrees
constexpr float kArrived = 0.5f;

}  // namespace

void PigShoeBullet::OnEnable() {
    const Data& data = *Data::self;
    // This overwrites any earlier target, so a caller with another one must call `SetTarget` after
    // showing the shot.
    target = Player::self->Owner();
    Tween::KillAll(Owner());
    tempSpeed = MoveSpeed;
    // In this case the lob moves only in height and along Z, so the shot has to be in line with
    // the tank on X from the start.
    if (!data.isPlayerTrunX) {
        Tool::SetLocalPositionX(Owner(), Player::self->Owner().Position().x);
    }
    curDamage = baseDamage + data.GetChapterLv() * addDamage;
    SoundEffectMgr::self->SetPlayEffectAC(bornAudioClip);
    if (isMove) {
        return;
    }
    if (IsGas()) {
        Tool::SetCoroutine(
            *this, [this] { Pool::SetRecycleOrDestroy(Owner()); }, exitTime);
    } else {
        Lob();
    }
}

// Up and down take the shares of the flight time that their heights take of the whole way.
void PigShoeBullet::Lob() {
    targetPos = target->Position();
    isMove = true;
    const float start = Owner().Position().y;
    const float top = start + MoveDistanceY;
    // The climb plus the fall. From height 2, with a rise of 3 and a target at 0, the way is 3 + 5
    // = 8; a `MoveTm` of 1.6 then gives 0.6 seconds up and 1 down.
    const float way = start + 2 * MoveDistanceY - targetPos.y;
    const float upTime = way > 0 ? MoveTm * MoveDistanceY / way : 0;
    const float downTime = way > 0 ? MoveTm * (top - targetPos.y) / way : MoveTm;
    Tween::MoveY(Owner(), top, upTime).SetEase(Ease::OutQuad).OnComplete(Guarded([this, downTime] {
        Tween::MoveY(Owner(), targetPos.y, downTime).SetEase(Ease::InQuad);
    }));
    // The level movement takes the whole of `MoveTm`, so it ends together with the fall.
    if (Data::self->isPlayerTrunX) {
        Tween::MoveX(Owner(), targetPos.x, MoveTm);
    } else {
        Tween::MoveZ(Owner(), targetPos.z, MoveTm);
    }
}

void PigShoeBullet::ShootGarbage() {
    Run(Steer());
}

// The pitch above the line to the target shrinks with the share of the way that is left. The flight aims at where the
// target stood, but ends on reaching where it stands.
Routine PigShoeBullet::Steer() {
    Object& shot = Owner();
    targetPos = target ? target->Position() : shot.Position();
    DistanceToTarget = Distance(shot.Position() + fixPos, targetPos);
    while (isMove) {
        shot.LookAt(targetPos);
        const float left = Distance(shot.Position() + fixPos, targetPos);
        const float share = DistanceToTarget > 0 ? std::min(1.0f, left / DistanceToTarget) : 0;
        const float angle = share * static_cast<float>(shootAngle);
        // `LookAt` has just reset the rotation, so the pitch doesn't add up from frame to frame. A
        // `shootAngle` of 60 is held to 42 at the start and gives 30 with half the way left.
        shot.SetRotation(shot.Rotation() * Euler(std::clamp(-angle, -kSteepestPitch, kSteepestPitch), 0, 0));
        const Vec3 aim = target ? target->Position() : targetPos;
        const float toTarget = Distance(shot.Position() + fixPos, aim);
        if (toTarget < kArrived) {
            isMove = false;
        }
        // The step is capped by the distance left, so a fast shot can't overshoot: at speed 20 and
        // a frame of 0.1 seconds it would move 2, but with 0.3 left it moves 0.3.
        shot.MoveBy(shot.Forward() * std::min(tempSpeed * Time::Delta(), toTarget));
        co_await NextFrame();
    }
}

void PigShoeBullet::OnDisable() {
    // This ends a steered flight, and it lets a shot reused from the pool be lobbed, since a set
    // `isMove` would skip that.
    isMove = false;
    Tween::KillAll(Owner());
}

void PigShoeBullet::FixedUpdate() {
    if (!IsGas()) {
        // A steered shot keeps its pitched course all the same, because `Steer` sets the rotation
        // again just before each move.
        Owner().LookAt(targetPos);
    }
}

void PigShoeBullet::OnTriggerEnter(Collider& other) {
    const int layer = other.Layer();
    const Data& data = *Data::self;
    if (IsGas()) {
        if (layer != data.playerLayer) {
            return;
        }
        hurtTime = 0;
        // The plane may be gone by then: tank 5's merge takes it away.
        if (const Ref<Biont> victim = other.Get<Biont>()) {
            Tool::SetCoroutine(
                *this,
                [this, victim] {
                    if (victim) {
                        Sting(*victim, hurtType);
                    }
                },
                kFirstStingDelay);
        }
        return;
    }
    if (layer == data.playerLayer) {
        // A solid shot deals its full damage, to the tank as well, and bursts even when the
        // collider has no `Biont`.
        if (const Ref<Biont> victim = other.Get<Biont>()) {
            victim->SetReceiveAttack(curDamage, kZero, false, hurtType, 0, false);
        }
        Burst();
    } else if (layer == data.sceneLayer) {
        Burst();
    }
}

void PigShoeBullet::OnTriggerStay(Collider& other) {
    if (other.Layer() != Data::self->playerLayer) {
        return;
    }
    const Ref<Biont> victim = other.Get<Biont>();
    if (!victim) {
        return;
    }
    if (hurtTime < hurtInterval) {
        hurtTime += Tool::deltaTime;
    } else {
        hurtTime = 0;
        // Later stings carry `NON`, so the cloud's own `hurtType` comes only with the delayed
        // sting on entering.
        Sting(*victim, HurtType::NON);
    }
}

void PigShoeBullet::OnTriggerExit(Collider& other) {
    if (IsGas() && other.Layer() == Data::self->playerLayer) {
        hurtTime = 0;
    }
}

int PigShoeBullet::DamageTo(const Object& victim) const {
    const bool isTank = Player::self && &victim == &Player::self->Owner();
    // The halving is in whole numbers: 15 becomes 7.
    return isTank ? curDamage / 2 : curDamage;
}

void PigShoeBullet::Sting(Biont& victim, HurtType kind) const {
    victim.SetReceiveAttack(DamageTo(victim.Owner()), kZero, false, kind, 0, false);
}

void PigShoeBullet::Burst() {
    if (DeadEffect) {
        // The effect takes the shot's position, so it is spawned before the shot is given back.
        Data::self->objectPool->SetSpawn(DeadEffect, Owner().Position());
    }
    Pool::SetRecycleOrDestroy(Owner());
    SoundEffectMgr::self->SetPlayEffectAC(DeadAudioClip);
}
