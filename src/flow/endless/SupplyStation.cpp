/*
 * Schedules the supply stations and plays the truck's show. On the manager's side, UpdateStation
 * asks ChooseStation once per gap between waves, and AdvanceStation then leads the station through
 * waiting, arrival, panel and departure by move distance. On the truck's side, Station reads its
 * animator's state each frame and sets triggers and bools after timed idles. StationAni links the
 * two: it reports the end of the arrival through SetIsStationAni, which gives the tank its control
 * back.
 */
#include "flow/endless/SupplyStation.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "flow/endless/EndLessModeMgr.h"
#include "framework/base/Tool.h"
#include "framework/base/WDebug.h"
#include "framework/sound/SoundEffectMgr.h"
#include "hud/settle/PanelSupply.h"
#include "player/tank/Player.h"

ENUM(StationType, Type1, Type2, Type3, Type4);
RECORD(SupplyStationClass,
       FIELDS(waveNum, creatPos, creatMile, animationMile, showPanelMile, destoryMile, fixMile, type));
RECORD(SupplyRandomStationClass,
       FIELDS(waveNumMin, waveNumMax, creatPos, creatMileMin, creatMileMax, animationMileMin, animationMileMax,
              showPanelMileMin, showPanelMileMax, destoryMileMin, destoryMileMax, fixMile, type));
REGISTER(Station, Component,
         FIELDS(toWelcomeTime, toWelcomeRate, idle2ExistTime, toShowTime, toShowRate, idle1ExistTime, effect),
         STATE(myAnimator, Idle1ToIdle2time, jumpTime, isPlayShowEnd, isPlayWelcomeEnd), CALLS(SetComeIn, ShowWindows));
REGISTER(StationAni, StateBehaviour, STATE(aniTime));

namespace {

// "Null", the state before the truck is called in, is not part of the arrival, so waiting there
// does not count towards the time limit.
bool IsArriving(const std::string& state) {
    return state == "Transform" || state == "ComeIn";
}

}  // namespace

// The schedule, which is the first step of the manager's frame

void EndLessModeMgr::UpdateStation() {
    if (!isMissionOver || canCreatEnemy || !playerComeInEnd || !Player::self) {
        return;
    }
    // canCreatEnemy marks the gap as settled, which keeps the random draw in ChooseStation to one
    // per gap. Drawing every frame would make a station far more likely.
    if (!curStationData && !ChooseStation()) {
        canCreatEnemy = true;
        return;
    }
    AdvanceStation();
}

bool EndLessModeMgr::ChooseStation() {
    const auto scripted = std::ranges::find(stationList, waveNum, &SupplyStationClass::waveNum);
    if (scripted != stationList.end()) {
        curStationData = *scripted;
        return true;
    }
    const SupplyRandomStationClass& rule = randomStationData;
    // Random stations wait until the last scripted wave number has passed; a scripted station has
    // already been preferred above.
    if (!rule.Exists() || waveNum <= maxWaveNumInList) {
        return false;
    }
    // With a minimum of 3 and a maximum of 4, a last station at wave 8 brings the next one at wave
    // 11.
    if (waveNum - lastShowStationWave != Random::Int(rule.waveNumMin, rule.waveNumMax)) {
        return false;
    }
    SupplyStationClass station;
    station.animationMile = Random::Int(rule.animationMileMin, rule.animationMileMax);
    station.showPanelMile = Random::Int(rule.showPanelMileMin, rule.showPanelMileMax);
    station.creatMile = Random::Int(rule.creatMileMin, rule.creatMileMax);
    station.destoryMile = Random::Int(rule.destoryMileMin, rule.destoryMileMax);
    station.creatPos = rule.creatPos;
    if (!rule.type.empty()) {
        station.type = Random::Pick(rule.type);
    }
    curStationData = station;
    return true;
}

// The three flags mark the phase, and a call moves on by one phase at most. Since each step
// restarts the distance, the miles add up: with 5, 10, 3 and 20 the station is made just past 5,
// arrives past 15, opens its panel past 18 and leaves past 38. A sign in view holds the arrival
// back and shifts what follows.
void EndLessModeMgr::AdvanceStation() {
    const SupplyStationClass& station = *curStationData;
    const float moved = MoveDis();
    if (!isStationCreat) {
        if (moved > static_cast<float>(station.creatMile)) {
            stationObj = ShowPoolItem(kStationName).obj;
            if (stationObj) {
                stationObj->SetPosition(kZero);
            }
            isStationCreat = true;
            RestartMoveDis();
            canCreatEnemy = false;
            lastShowStationWave = waveNum;
        }
    } else if (!isStationAni) {
        if (moved > static_cast<float>(station.animationMile) && !IsSignInView()) {
            // The place is worked out only now, because it depends on where the camera stands when
            // the truck arrives.
            FixStationPos(station);
            RestartMoveDis();
            if (const Ref<Station> truck = stationObj ? stationObj->Get<Station>() : nullptr) {
                truck->SetComeIn();
            }
            isStationAni = true;
            // isStationAni is the phase and stays up until the station leaves. isStationPlayAni,
            // which GetIsStationAni returns, covers just the arrival, while the tank has no
            // control.
            isStationPlayAni = true;
            Player::self->IsDisControl = true;
            if (stationCreatAudio && SoundEffectMgr::self) {
                SoundEffectMgr::self->SetPlayEffectAC(stationCreatAudio);
            }
        }
    } else if (!isShowStationPanel) {
        if (moved > static_cast<float>(station.showPanelMile)) {
            PanelSupply::OpenPanel();
            RestartMoveDis();
            isShowStationPanel = true;
        }
    } else if (moved > static_cast<float>(station.destoryMile)) {
        HidePoolItem(stationObj);
        // This ends the object that the local station refers to, so its miles must not be read
        // after this point.
        curStationData.reset();
        isStationCreat = false;
        isStationAni = false;
        isShowStationPanel = false;
        // Without this restart, the distance driven while the station was leaving would count
        // towards the next wave's gap.
        RestartMoveDis();
        canCreatEnemy = true;
    }
}

bool EndLessModeMgr::IsSignInView() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return false;
    }
    const float eyeX = camera->Owner().Position().x;
    // HidePoolItem takes signs off this list, so only signs now in use are tested.
    return std::ranges::any_of(roadSignsObjList, [eyeX](const Ref<Object>& sign) {
        return sign->IsActive() && Tool::CheckInCamera(*sign, std::abs(sign->Position().x - eyeX));
    });
}

void EndLessModeMgr::FixStationPos(const SupplyStationClass& data) {
    const Ref<Camera> camera = Camera::Main();
    if (!stationObj || !camera) {
        return;
    }
    // For a camera that looks straight down the x axis, its own x as the depth puts the truck on
    // the plane x = 0: from x = 12 the point lies 12 units ahead.
    const float depth = camera->Owner().Position().x;
    stationObj->SetPosition(camera->ViewportToWorldPoint({data.creatPos.x, data.creatPos.y, depth}));
    WDebug::WLog("FixStationPos", stationObj->Name());
}

void EndLessModeMgr::SetIsStationAni(bool value) {
    isStationPlayAni = value;
    // Only the end of the arrival touches the control here; AdvanceStation is what takes it away.
    if (!value && Player::self) {
        Player::self->IsDisControl = false;
    }
}

// The truck

void Station::OnCreate() {
    myAnimator = Owner().GetInChildren<Animator>(Hidden::Include);
}

void Station::OnEnable() {
    // A pooled truck comes back in the state it was left in, so each showing starts again from
    // "Null", with both shows due and the effect hidden.
    if (myAnimator) {
        myAnimator->Play("Null");
    }
    isPlayShowEnd = false;
    isPlayWelcomeEnd = false;
    if (effect) {
        effect->Hide();
    }
}

void Station::SetComeIn() {
    myAnimator->SetTrigger("beTransform");
}

void Station::ShowWindows(bool show) {
    Log::Info("{}", show ? "SHOW" : "HIDE");
}

void Station::Update() {
    aniInfo = myAnimator->CurrentState();
    const std::string& state = aniInfo.name;
    if (state == "ComeIn" || state == "Transform" || state == "Null") {
        return;
    }
    if (effect && !effect->IsActive()) {
        effect->Show();
    }
    // One timer serves both idles and is zeroed at each change between them. It stands still
    // during Show and Welcome, so 6 seconds of Idle2, a show and 4 more seconds of Idle2 make 10.
    if (state == kIdle1 || state == kIdle2) {
        Idle1ToIdle2time += Tool::deltaTime;
    }
    if (state == kIdle2) {
        jumpTime += Tool::deltaTime;
    }
    // Both shows test this one draw. It is made anew each frame, so the rates are chances per
    // frame and not per second.
    const float p = Random::Float();
    // When the truck is told to leave Idle2, the rest of the frame is skipped, so that no show is
    // asked for in a state that is ending.
    if (TakeUpIfDone(state)) {
        return;
    }
    ThrowIfDone(state);
    ShowOff(state, p);
}

bool Station::TakeUpIfDone(const std::string& state) {
    if (Idle1ToIdle2time <= idle2ExistTime || state == kIdle1) {
        return false;
    }
    myAnimator->SetTrigger("beTakeUp");
    Idle1ToIdle2time = 0;
    jumpTime = 0;
    isPlayShowEnd = false;
    isPlayWelcomeEnd = false;
    return true;
}

void Station::ThrowIfDone(const std::string& state) {
    if (Idle1ToIdle2time <= idle1ExistTime || state == kIdle2 || state == "Show" || state == "Welcome") {
        return;
    }
    if (state == kIdle1) {
        myAnimator->SetTrigger("beThrow");
    }
    // This stays set until StationAni::OnEnter clears it on entering Idle2 or a show.
    myAnimator->SetBool("beIdle2", true);
    Idle1ToIdle2time = 0;
    jumpTime = 0;
}

void Station::ShowOff(const std::string& state, float p) {
    if (state != kIdle2) {
        return;
    }
    // toShowTime must be below idle2ExistTime for a show to come. jumpTime never runs ahead of the
    // idle timer, so with 10 for both TakeUpIfDone goes first. The same holds for toWelcomeTime.
    // Each show is asked for once per round, until TakeUpIfDone clears its flag.
    if (jumpTime > toShowTime && p < toShowRate && !isPlayShowEnd) {
        myAnimator->SetBool("beShow", true);
        isPlayShowEnd = true;
    }
    if (jumpTime > toWelcomeTime && p < toWelcomeRate && !isPlayWelcomeEnd) {
        myAnimator->SetBool("beWelcome", true);
        isPlayWelcomeEnd = true;
    }
}

// Its states

void StationAni::OnEnter(Animator& animator, const AnimatorStateInfo& state) {
    aniTime = 0;
    if (state.IsName(Station::kIdle1) && EndLessModeMgr::Instance) {
        EndLessModeMgr::Instance->SetIsStationAni(false);
    }
    // Entering one of these states clears all three asks, so one that is still standing does not
    // start another show later.
    if (state.IsName("Welcome") || state.IsName(Station::kIdle2) || state.IsName("Show")) {
        animator.SetBool("beShow", false);
        animator.SetBool("beIdle2", false);
        animator.SetBool("beWelcome", false);
    }
}

void StationAni::OnUpdate(Animator& /*animator*/, const AnimatorStateInfo& state) {
    if (!IsArriving(state.name)) {
        aniTime = 0;
        return;
    }
    aniTime += Tool::deltaTime;
    const Ref<EndLessModeMgr> manager = EndLessModeMgr::Instance;
    // Entering a state zeroes aniTime, so the limit applies to each arrival state by itself.
    // GetIsStationAni lets the release happen once, not in every later frame.
    if (manager && aniTime > manager->stationAniCanMove && manager->GetIsStationAni()) {
        manager->SetIsStationAni(false);
    }
}
