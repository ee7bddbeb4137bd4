/*
 * Runs a tank or plane model in the menus. Enabling it starts the entrance, the entrance leads
 * into a first trick, and Update sends finished clips back to idling. Flags refuse a trick or a
 * line that comes too soon, and delayed actions clear them. The car that turns into a robot
 * differs: its transformation is watched frame by frame, and its end releases the next trick.
 */
#include "menus/garage/models/UiRole.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/reflect/Register.h"
#include "framework/base/WDebug.h"
#include "framework/sound/SoundEffectMgr.h"
#include "menus/garage/GarageScreens.h"
#include "menus/garage/models/TolkUI.h"
#include "state/Data.h"

RECORD(UiRole::CarRobotTF,
       FIELDS(CarObjs, RobotObjs, carHeadObj, robotHeadObj, carEffectObj, robotEffectObj, carToRobotJiGuang,
              jiGuangAudioClip, carToRobotJiGuangTM, carToRobotPenQi, carToRobotPenQiTM, CtoR_CarHeadDisTM,
              CtoR_RobotHeadShowTM, RtoC_RobotHeadDisTM, RtoC_CarHeadShowTM, CarInitScale, RobotInitScale,
              carAniHuanRao, robotAniHuanRao_SF, robotAniHuanRao_CX));
REGISTER(UiRole, DragonMecha,
         FIELDS(roleType, roleI, myAnimator, SpecialAniDelay, SpecialDelayTM, soundDelayTM, BeJiJia, IsHeTiJiJia,
                isBaWangLong, BeTransformPlayer, penhuoEffect, CarAndRobotInfo, bodyTF, AutoTransformDelayTM),
         STATE(BeTransformRobot, beAppearAni, beShowSpecialAni), CALLS(showRoleAppear, SetShowSpecialAni));

namespace {

constexpr float kEntranceWait = 0.5f;  // for a carport's slide to call the entrance first
constexpr float kResizeSeconds = 0.5f;

}  // namespace

const List<TemplateRef>& UiRole::TemplatesOf(RoleType roleType) {
    return roleType == RoleType::T_Tank ? Data::self->UiRole_Tank : Data::self->UiRole_Plane;
}

void UiRole::OnLoaded(const Json& source) {
    if (isBaWangLong && !(baWangLongAni && jijiaAni)) {
        source.Fail("the dragon needs both of its figures");
    }
    // ShowCarOrRobot and the head tweens use the body and both heads without a check, so a model
    // that lacks one must be stopped here.
    if (BeTransformPlayer && !(myAnimator && bodyTF && CarAndRobotInfo.carHeadObj && CarAndRobotInfo.robotHeadObj)) {
        source.Fail("a car that turns into a robot needs an animator, a body and two heads");
    }
}

void UiRole::OnCreate() {
    tolkUI = Owner().GetInChildren<TolkUI>();
}

void UiRole::OnEnable() {
    const bool isOnTankScreen = GarageScreens::IsTankScreenShown();
    const bool isOnPlaneScreen = GarageScreens::IsPlaneScreenShown();
    SetSpecialEffect(false);
    if ((IsTank() && isOnTankScreen) || (IsHeTiJiJia && isOnPlaneScreen)) {
        SetAnimParam(State::PaQi);
    }
    // Comes after the entrance state on purpose to be noted: for this car InitRobotCarAni sets
    // Move over it.
    if (BeTransformPlayer) {
        InitRobotCarAni();
    }
    // A flag left over from a showing that was cut short would refuse the next trick or line.
    beShowSpecialAni = false;
    beShowAppearAni = false;
    beSpecialAudioClip = false;
    curAutoTransDelayTM = kTimerStopped;

    // Blocks tricks from now on, not just from the entrance. If nothing else calls the entrance,
    // the defaults give 0.5 seconds of waiting and 1 second of SpecialAniDelay, so the first trick
    // comes after 1.5 seconds.
    beAppearAni = isOnTankScreen || isOnPlaneScreen;
    if (beAppearAni) {
        After(kEntranceWait, [this] {
            if (!beShowAppearAni) {
                showRoleAppear();
            }
        });
    }
}

void UiRole::OnDisable() {
    // A change that is cut short could leave both figures out, so the one that does not belong is
    // hidden before the next showing.
    if (isBaWangLong) {
        ShowCurrentFigure();
    }
}

void UiRole::Update() {
    if (!myAnimator) {
        return;
    }
    const AnimatorStateInfo state = myAnimator->CurrentState();
    if (BeTransformPlayer) {
        RunAutoTransformTimer();
        WatchTransformation(state);
    }
    const bool idlesLikeTank = IsTank() || IsHeTiJiJia;
    // The idle state itself is left out, or it would be set again on each frame after its clip had
    // ended.
    if (!state.IsName(idlesLikeTank ? "Move" : "Stand") && state.HasEnded()) {
        SetAnimParam(idlesLikeTank ? State::Move : State::Stand);
    }
}

void UiRole::SetAnimParam(State state) {
    if (!myAnimator) {
        return;
    }
    if (state == State::Special && tolkUI) {
        tolkUI->SetStateType(TolkUI::StateType::Pose);
    } else if (state == State::Move && BeTransformPlayer) {
        // "Forward" is 1 for the robot and 0 for the car. A panel that shows the robot wins over a
        // stored car.
        myAnimator->SetFloat("Forward", BeTransformRobot || beUiShowRobot ? 1 : 0);
    } else if (state == State::Transform) {
        Tween::Scale(bodyTF, CarAndRobotInfo.RobotInitScale, kResizeSeconds).SetRealTime();
    } else if (state == State::TransformCar) {
        Tween::Scale(bodyTF, CarAndRobotInfo.CarInitScale, kResizeSeconds).SetRealTime();
    }
    SetState(*myAnimator, state);
}

void UiRole::showRoleAppear() {
    beAppearAni = true;
    beShowAppearAni = true;
    After(SpecialAniDelay, [this] {
        // Must be cleared before the call below, which refuses to act while the entrance is on.
        beAppearAni = false;
        SetShowSpecialAni();
    });
    if (BeJiJia && IsTank()) {
        SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_Role1_5);
        SetAnimParam(State::PaQi);
    }
}

void UiRole::SetShowSpecialAni() {
    if (beShowSpecialAni || beAppearAni) {
        return;
    }
    // The car is left out because its trick ends with its clip, not after a fixed time:
    // SetTransformRobotToCar sets the flag and EndTransformation has it cleared.
    if (!BeTransformPlayer) {
        beShowSpecialAni = true;
        After(SpecialDelayTM, [this] {
            beShowSpecialAni = false;
            beAppearAni = false;
        });
    }
    if (IsTank() && isBaWangLong) {
        SetLongToJiJia();
    } else if (IsTank() && BeTransformPlayer) {
        SetTransformRobotToCar();
    } else {
        SetAnimParam(State::Special);
    }
    Speak();
}

void UiRole::Speak() {
    // Lines are rarer than tricks. By default, taps at 0, 2.5 and 5 seconds start three tricks,
    // but only the first and the last speak.
    if (beSpecialAudioClip) {
        return;
    }
    beSpecialAudioClip = true;
    After(soundDelayTM, [this] { beSpecialAudioClip = false; });

    SoundEffectMgr& sound = *SoundEffectMgr::self;
    // `roleI` must be a valid index in both sound lists of its type.
    sound.SetPlaySpeakAC((IsTank() ? sound.E_UI_Tank : sound.E_UI_Plane)[roleI]);
    sound.SetPlayEffectAC((IsTank() ? sound.E_UI_TankCar : sound.E_UI_PlaneAir)[roleI]);
}

void UiRole::SetLongToJiJia() {
    WDebug::WLog(ColorDebug::橙, "选人界面设置机甲变身");
    SetSpecialEffect(false);
    SwitchFigure();
}

void UiRole::SetSpecialEffect(bool isShow) {
    if (penhuoEffect) {
        penhuoEffect->SetActive(isShow);
    }
}

void UiRole::ScaleAnimator() {
    if (IsHeTiJiJia) {
        myAnimator->Owner().SetLocalScale(0);
    }
}
