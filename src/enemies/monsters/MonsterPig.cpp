/*
 * Brings a pig in, lets it be hit for a while, and then sends it along a path. MonsterPigAni moves
 * it through the entrance step by step, and its last step calls PigRun. Meanwhile LateUpdate
 * watches the animator and sets pigStartGuide when the entrance clip ends, which opens the time
 * for hits; PigRun closes it again. The run is one tween kept in moveTween, whose waypoints change
 * its speed and, for certain places, control the tank and the buttons.
 */
#include "enemies/monsters/MonsterPig.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Register.h"
#include "framework/base/WDebug.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "world/mechanisms/ActivatePig.h"
#include "world/paths/WalkPathControl.h"

REGISTER(MonsterPig, Biont, FIELDS(guideWalkPath, guideRunSpeed, addRewardObj, colliderSize, curPosition, playerPath),
         STATE(pigStartGuide), CALLS(PigRun));
REGISTER(MonsterPigAni, Component, FIELDS(movePig, moveDistance, moveDelay, moveTime, jumpPos, jumpTime, downPos),
         CALLS(OnComeInAni));

namespace {

// "PigStateI"
constexpr int kRunning = 1;
// Must match the values that the animator's transitions test, as must kRunning.
constexpr int kStumbling = 2;

constexpr float kPathLookAhead = 0.1f;

// The pig in place 1 takes the buttons away; the pig in place 3 walks the tank along its path and, further on, gives
// them back.
constexpr int kLockingPlace = 1;
constexpr int kLeadingPlace = 3;
constexpr int kWalkTankAtPoint = 20;
constexpr int kFreeButtonsAtPoint = 40;
constexpr float kTankGuideSpeed = 35;

}  // namespace

void MonsterPig::Start() {
    Data::self->curGroundEnemyBionts.Add(this);
    GetAnimator();
}

void MonsterPig::OnDisable() {
    // Data may already be gone when the scene is torn down.
    if (Data::self) {
        Data::self->curGroundEnemyBionts.Remove(this);
    }
}

void MonsterPig::LateUpdate() {
    curAnimatorStateInfo = myAnimator->CurrentState();
    // Taken in LateUpdate, after the frame's ordinary updates.
    bodyCenterV3 = Owner().Position() + colliderSize;
    CheckPigGuideWalk();
}

void MonsterPig::CheckPigGuideWalk() {
    if (!pigStartGuide && curAnimatorStateInfo.HasEnded("出场")) {
        pigStartGuide = true;
        SetRunning();
    }
    // The end of the stumbling clip sets PigStateI from 2 back to 1; without this the pig would be
    // left in its stumble.
    if (curAnimatorStateInfo.HasEnded("受伤逃跑")) {
        SetRunning();
    }
}

void MonsterPig::SetRunning() {
    myAnimator->SetInteger("PigStateI", kRunning);
    myAnimator->SetFloat("RunType", 1);
}

void MonsterPig::SetReceiveAttack(int /*attack*/, Vec3 /*force*/, bool /*isCrit*/, HurtType /*hurtType*/,
                                  float /*debuffTm*/, bool /*isSetDeadLine*/) {
    // Turns hits away before the entrance ends and also after PigRun has cleared the flag. A hit
    // that counts takes no hit points, whatever its strength.
    if (!pigStartGuide) {
        WDebug::WLog("出场动作未结束无法收到伤害");
        return;
    }
    myAnimator->SetInteger("PigStateI", kStumbling);
    addRewardObj.SetAddRewardObj(Owner());
}

void MonsterPig::PigRun() {
    if (curPosition == kLockingPlace) {
        Data::self->beBtnDisable = true;
    }
    pigStartGuide = false;
    // Run must get guideRunSpeed here, because later speed changes are scaled against that field
    // and not against the speed passed in.
    Run(*guideWalkPath, guideRunSpeed, false, [this] { Owner().Hide(); });
}

void MonsterPig::Run(const WalkPathControl& path, float runSpeed, bool /*isGuide*/,
                     std::function<void()> completeCallBack) {
    // Speed-based, so runSpeed means units a second and not the length of the run in seconds.
    moveTween = Tween::Path(Owner(), path.pointPath, runSpeed, {.lookAhead = kPathLookAhead})
                    .SetSpeedBased()
                    .SetEase(Ease::Linear)
                    .OnComplete(Guarded([done = std::move(completeCallBack)] {
                        if (done) {
                            done();
                        }
                    }))
                    .OnWaypoint(Guarded([this, path = Ref<const WalkPathControl>(&path)](int index) {
                        if (path) {
                            PassWaypoint(*path, index);
                        }
                    }));
}

void MonsterPig::PassWaypoint(const WalkPathControl& path, int index) {
    for (const SpeedSplit& split : path.speedSplitPoint) {
        if (split.splitIndex != index) {
            continue;
        }
        if (ActivatePig::self) {
            ActivatePig::self->cancelCheckSpeed = true;
        }
        // With guideRunSpeed 20, a split speed of 30 gives a scale of 1.5. Each scale is taken
        // from the starting speed, so changes do not pile up; guideRunSpeed must not be zero.
        moveTween.SetTimeScale(split.splitSpeed / guideRunSpeed);
    }
    if (curPosition != kLeadingPlace) {
        return;
    }
    // The path of this pig has to reach point 40, or the buttons that the pig in place 1 took away
    // are not given back here.
    if (index == kFreeButtonsAtPoint) {
        Data::self->beBtnDisable = false;
    } else if (index == kWalkTankAtPoint && playerPath) {
        Player::self->SetPlayerGuideMove(*playerPath, kTankGuideSpeed);
    }
}

void MonsterPig::SetSpeed(bool /*isGuide*/, float speed) {
    // Holds until the next speed split on the path sets another scale.
    moveTween.SetTimeScale(speed / guideRunSpeed);
}

void MonsterPigAni::OnComeInAni(int step) {
    // Read afresh at each event, so every offset counts from where the pig stands then: from z 10,
    // a moveDistance of 30 leads to 40.
    const Vec3 from = movePig->Position();
    switch (step) {
        case 1:
            Tween::MoveZ(movePig, from.z + moveDistance, moveTime).SetDelay(moveDelay);
            break;
        case 2:
            Tween::Move(movePig, from + jumpPos, jumpTime);
            break;
        case 3:
            Tween::Move(movePig, from + downPos, jumpTime);
            break;
        case 4:
            if (const Ref<MonsterPig> pig = movePig->Get<MonsterPig>()) {
                pig->PigRun();
            }
            break;
        default:
            break;
    }
}
