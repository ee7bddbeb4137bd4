/*
 * Flies a missile in phases that Update picks from its height and isRotate: climb, hover, dash.
 * Hover chooses an enemy if asked to, and starts a single turn once a target is set; the end of
 * that turn sets isRotate and hands over to Dash. A hit on the tracked enemy or leaving the view
 * returns the object to the pool, and OnDisable then frees the enemy for other missiles.
 */
#include "player/skills/T3Missile.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "framework/base/WDebug.h"
#include "framework/pool/Pool.h"
#include "player/tank/Player.h"
#include "player/weapons/Combat.h"
#include "state/Data.h"

REGISTER(T3Missile, Component,
         FIELDS(FlyHeight, StartFlySpeed, EndFlySpeed, rotateTm, stopDelayTM, BeTrackerTarget, damage,
                damageAddWithLevel, hurtType, debuffTm, isSetDeadLine, DeadEffect, DeadAudioClip),
         STATE(TargetPos, TargetEnemy));

namespace {

// Taken off the full height: launched at y 2 with a FlyHeight of 10, a missile stops climbing at
// 11.5.
constexpr float kHeightTolerance = 0.5f;

/// With no more enemies than this to choose from, missiles share them.
constexpr int kFewEnemies = 2;

}  // namespace

void T3Missile::SetStopDelayTM(float stoptm) {
    // The first value serves later launches of this object, the second the flight already under
    // way, for which OnEnable has made its copy.
    stopDelayTM = stoptm;
    curStopDelyTM = stoptm;
}

void T3Missile::SetTarget(Vec3 target) {
    TargetPos = target;
    isSetTarget = true;
}

void T3Missile::OnEnable() {
    isFindTarget = false;
    isRotate = false;
    isSetTarget = false;
    curStopDelyTM = stopDelayTM;
    // The height counts from where the object stands now, so it must be at its launch point before
    // it is enabled.
    tempFlyHigh = Owner().Position().y + FlyHeight;
    damageValue = damage + damageAddWithLevel * Combat::TankLevel();
}

void T3Missile::Update() {
    if (!Combat::IsInViewZ(Owner())) {
        Pool::SetRecycleOrDestroy(Owner());
    } else if (isRotate) {
        Dash();
    } else if (Owner().Position().y < tempFlyHigh - kHeightTolerance) {
        WDebug::WLog("玉米移动");
        Combat::FlyForward(Owner(), StartFlySpeed * Tool::deltaTime);
    } else {
        Hover();
    }
}

void T3Missile::Hover() {
    if (BeTrackerTarget && !TargetEnemy) {
        ChooseEnemy();
    }
    if (isSetTarget && !isFindTarget) {
        isFindTarget = true;
        turn = Tween::Rotate(Owner(), {PitchToTarget(), 0, 0}, rotateTm);
        turn.OnComplete(Guarded([this] { isRotate = true; }));
    }
}

void T3Missile::ChooseEnemy() {
    List<Ref<Biont>> candidates = Combat::AllEnemies();
    // Going backwards keeps the remaining indexes valid. The count shrinks along the way: of four
    // tracked enemies in view, the last two are removed and the first two stay.
    for (int i = candidates.Count() - 1; i >= 0; --i) {
        const Biont& enemy = *candidates[i];
        if (!Combat::IsInViewZ(enemy.Owner()) || (candidates.Count() > kFewEnemies && enemy.BeTrackered)) {
            candidates.RemoveAt(i);
        }
    }
    if (candidates.empty()) {
        SetTarget(kZero);
        return;
    }
    TargetEnemy = Random::Pick(candidates);
    TargetEnemy->BeTrackered = true;
    SetTarget(TargetEnemy->bodyCenterV3);
}

float T3Missile::PitchToTarget() const {
    if (Near(TargetPos, kZero)) {
        return Player::self->isLookRight ? 0 : 180;
    }
    const Vec3 toTarget = TargetPos - Owner().Position();
    // The angle has no sign, so the height supplies it: a target 5 ahead and 5 above gives -45,
    // and one 5 ahead and 5 below gives 45.
    const float pitch = Angle(kForward, toTarget);
    return toTarget.y >= 0 ? -pitch : pitch;
}

void T3Missile::Dash() {
    if (curStopDelyTM > 0) {
        curStopDelyTM -= Tool::deltaTime;
    } else {
        Combat::FlyForward(Owner(), EndFlySpeed * Tool::deltaTime);
    }
}

void T3Missile::OnTriggerEnter(Collider& other) {
    // Going back to the pool makes it forget its enemy.
    const Ref<Biont> victim = TargetEnemy;
    const bool isSolid = other.Layer() == Data::self->enemyLayer || other.Layer() == Data::self->sceneLayer;
    if (!victim || !isSolid || other.Get<Biont>() != victim) {
        return;
    }
    Combat::Spawn(DeadEffect, Owner().Position());
    Pool::SetRecycleOrDestroy(Owner());
    victim->SetReceiveAttack(damageValue, kZero, false, hurtType, debuffTm, isSetDeadLine);
    Combat::PlaySound(DeadAudioClip);
}

void T3Missile::OnDisable() {
    // An unfinished turn would otherwise go on rotating the object after its flight.
    turn.Kill();
    if (TargetEnemy) {
        TargetEnemy->BeTrackered = false;
    }
    TargetEnemy = nullptr;
}
