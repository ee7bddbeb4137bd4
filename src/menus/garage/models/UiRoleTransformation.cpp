// The menu model that changes between a car and a robot, part by part.

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/platform/Store.h"
#include "framework/base/Tool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "menus/garage/GarageScreens.h"
#include "menus/garage/models/SetAllActive.h"
#include "menus/garage/models/TolkUI.h"
#include "menus/garage/models/UiRole.h"
#include "state/Data.h"

namespace {

// Stored as 1 for the robot and 0 for the car; a value other than 0 is read as the robot.
constexpr std::string_view kFormKey = "BeTransformRobot";
constexpr int kTransformVoice = 4;  // among the tanks' lines

// Seconds
constexpr float kNewPartsDelay = 0.1f;
constexpr float kSurroundDelay = 1;
constexpr float kRestAfterChange = 0.2f;
constexpr float kHeadSeconds = 0.1f;

// The head stays active at size 0 afterwards. ShowCarOrRobot later hides it and sets its size back
// to 1.
void ShrinkHead(Object& head) {
    head.Show();
    Tween::Scale(head, 0, kHeadSeconds).SetRealTime();
}

void GrowHead(Object& head) {
    head.Show();
    // ShowCarOrRobot leaves a hidden head at size 1, from which a tween to 1 would show no growth.
    head.SetLocalScale(0);
    Tween::Scale(head, 1, kHeadSeconds).SetRealTime();
}

/// Also ends a tween from a transformation that was cut short, which would otherwise outlast this size.
void SetSize(Object& part, float scale) {
    Tween::KillAll(part);
    part.SetLocalScale(scale);
}

// The action is taken by value because the routine outlives the call: a reference to the caller's
// temporary would dangle after the wait.
Routine ActAfterGameDelay(float seconds, std::function<void()> action) {
    co_await Data::self->GameDelayTime(seconds);
    action();
}

}  // namespace

void UiRole::InitRobotCarAni() {
    BeTransformRobot = Store::GetInt(kFormKey) != 0;
    ShowCarOrRobot(!BeTransformRobot);
    // Cleared before Move is set, so that "Forward" follows the stored form again.
    beUiShowRobot = false;
    SetAnimParam(State::Move);
}

void UiRole::ShowTransformCarToRobot() {
    if (!BeTransformPlayer) {
        return;
    }
    ShowCarOrRobot(false);
    // Has to be set before the Move state, which reads it to choose the robot's "Forward".
    beUiShowRobot = true;
    if (isBaWangLong) {
        SetLongShenAniState(false, State::Move);
    } else {
        SetAnimParam(State::Move);
    }
}

// Puts the model into one form at once, with no clip. It also clears up after a transformation,
// whose old parts stay out until this call.
void UiRole::ShowCarOrRobot(bool showCar) {
    const CarRobotTF& parts = CarAndRobotInfo;
    parts.carHeadObj->SetActive(showCar);
    parts.robotHeadObj->SetActive(!showCar);
    SetSize(*parts.carHeadObj, 1);
    SetSize(*parts.robotHeadObj, 1);
    // The flags must match the heads, since the watchers use them to decide which head still has
    // to shrink or grow.
    beCarHeadShow = showCar;
    beRobotHeadShow = !showCar;

    SetAllActive(parts.CarObjs, showCar);
    SetAllActive(parts.RobotObjs, !showCar);
    // Looked up again after the parts have changed places, as the swap may change which rider is
    // found.
    tolkUI = Owner().GetInChildren<TolkUI>();

    SetAllActive(parts.carEffectObj, showCar);
    SetAllActive(parts.robotEffectObj, !showCar);
    SetAllActive(parts.carToRobotJiGuang, false);
    // Wrapped in a list so that an empty reference is skipped.
    SetAllActive({parts.carAniHuanRao}, showCar);
    SetSize(*bodyTF, showCar ? parts.CarInitScale : parts.RobotInitScale);
}

void UiRole::SetTransformRobotToCar() {
    beShowSpecialAni = true;
    // Lets WatchTransformation end the new change; the timer below stays stopped until then.
    beTransformAniOver = false;
    curAutoTransDelayTM = kTimerStopped;
    SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_UI_Tank[kTransformVoice]);

    // Reads the form being left, so the flip has to come later. From the car (false) this starts
    // the change to the robot, then true is kept and 1 stored. As the store is written at the
    // start, a change that is cut short comes back in its new form.
    if (BeTransformRobot) {
        BeginChangeToCar();
    } else {
        BeginChangeToRobot();
    }
    beCarToRobotJiGuang = false;
    beCarToRobotPenQi = false;
    BeTransformRobot = !BeTransformRobot;
    Store::SetInt(kFormKey, BeTransformRobot ? 1 : 0);
}

void UiRole::BeginChangeToCar() {
    SetAnimParam(State::TransformCar);
    SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_TransformCar);
    // The robot's parts are not hidden here: they stay out beside the car's until the end of the
    // clip.
    Run(ActAfterGameDelay(kNewPartsDelay, [this] { SetAllActive(CarAndRobotInfo.CarObjs, true); }));
    SetAllActive(CarAndRobotInfo.robotEffectObj, false);
    SetAllActive({CarAndRobotInfo.carAniHuanRao}, true);
}

void UiRole::BeginChangeToRobot() {
    SetAnimParam(State::Transform);
    SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_TransformRobot);
    SetAllActive(CarAndRobotInfo.carEffectObj, false);
    Run(ActAfterGameDelay(kNewPartsDelay, [this] { SetAllActive(CarAndRobotInfo.RobotObjs, true); }));
    SetAllActive({CarAndRobotInfo.carAniHuanRao}, false);
    SetAllActive({CarAndRobotInfo.robotAniHuanRao_SF}, true);
    After(kSurroundDelay, [this] { SetAllActive({CarAndRobotInfo.robotAniHuanRao_CX}, true); });
}

void UiRole::RunAutoTransformTimer() {
    // The stopped value, -1, is below 0 and never counts up. EndTransformation sets 0 on the tank
    // screen, so the first automatic change needs an earlier one to have ended.
    if (curAutoTransDelayTM >= 0) {
        curAutoTransDelayTM += Tool::deltaTime;
    }
    // A refused trick leaves the counter running, so it is tried again on the next frame. With a
    // delay of 0.1 seconds, for instance, it is refused until the 0.2 seconds of rest are over.
    if (AutoTransformDelayTM != 0 && curAutoTransDelayTM > AutoTransformDelayTM && beTransformAniOver) {
        SetShowSpecialAni();
    }
}

void UiRole::WatchTransformation(const AnimatorStateInfo& state) {
    if (state.IsName("Transform")) {
        WatchChangeToRobot(state.normalizedTime);
    } else if (state.IsName("TransformCar")) {
        WatchChangeToCar(state.normalizedTime);
    } else {
        // Leaving here matters just after a change is asked for: the animator may still be in an
        // idle clip that has ended, which would otherwise end the change at once.
        return;
    }
    if (!beTransformAniOver && state.HasEnded()) {
        EndTransformation();
    }
}

void UiRole::WatchChangeToRobot(float moment) {
    const CarRobotTF& parts = CarAndRobotInfo;
    // The flag and `>=` make the step happen once even if a frame jumps over its moment: for 0.5,
    // a step from 0.48 to 0.53 triggers it. The steps below work alike.
    if (beCarHeadShow && moment >= parts.CtoR_CarHeadDisTM) {
        beCarHeadShow = false;
        ShrinkHead(*parts.carHeadObj);
    }
    if (!beRobotHeadShow && moment >= parts.CtoR_RobotHeadShowTM) {
        beRobotHeadShow = true;
        GrowHead(*parts.robotHeadObj);
    }
    if (!beCarToRobotJiGuang && moment >= parts.carToRobotJiGuangTM) {
        beCarToRobotJiGuang = true;
        SetAllActive(parts.carToRobotJiGuang, true);
        SoundEffectMgr::self->SetPlayEffectAC(parts.jiGuangAudioClip);
    }
    if (!beCarToRobotPenQi && moment >= parts.carToRobotPenQiTM) {
        beCarToRobotPenQi = true;
        SetAllActive(parts.carToRobotPenQi, true);
    }
}

void UiRole::WatchChangeToCar(float moment) {
    const CarRobotTF& parts = CarAndRobotInfo;
    if (beRobotHeadShow && moment >= parts.RtoC_RobotHeadDisTM) {
        beRobotHeadShow = false;
        ShrinkHead(*parts.robotHeadObj);
    }
    if (!beCarHeadShow && moment >= parts.RtoC_CarHeadShowTM) {
        beCarHeadShow = true;
        GrowHead(*parts.carHeadObj);
    }
}

void UiRole::EndTransformation() {
    // Tricks stay refused for another 0.2 seconds of game delay after the clip.
    Run(ActAfterGameDelay(kRestAfterChange, [this] { beShowSpecialAni = false; }));
    if (GarageScreens::IsTankScreenShown()) {
        curAutoTransDelayTM = 0;
        InitRobotCarAni();
    } else {
        // Away from the tank screen the model ends as the robot, even after a change to the car,
        // and the automatic timer stays stopped.
        beUiShowRobot = true;
        ShowCarOrRobot(false);
    }
    // The clip can remain in its ended state for more frames, and without this each of them would
    // end the change again.
    beTransformAniOver = true;
}
