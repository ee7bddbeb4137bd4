#include "shop/lucky/PanelLotteryModule.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Store.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "framework/base/WDebug.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/ui/ClickRouter.h"
#include "services/sdk/TarvelManager.h"
#include "shop/lucky/LuckyTurns.h"
#include "shop/lucky/PanelLotteryGet.h"
#include "shop/rewards/PanelLucky.h"
#include "shop/widgets/ShowCostBtn.h"
#include "state/items/LItemManager.h"

ENUM(RotateState, None, Reset, Accelerate, UniformSpeed, SlowDown, Adjust);
RECORD(LotteryModuleNeedItem, FIELDS(itemType, needNum, needTime));
RECORD(LotteryModuleRewardItem, FIELDS(itemType, getNum, getRate, getRate_I5, getRate_I6));
REGISTER(PanelLotteryModule, StackedPanel,
         FIELDS(mRotateObj, costBtnTF, lotteryStartAni, btnBack, btnStart, lotteryOpenAudioClip, lotteryLoopAudioClip,
                lotteryEndAudioClip, lotteryGetAudioClip, limitNum, rewardShown, needShown),
         STATE(self, bePlayeEnterAni, mState, rotateAngle, mRewardIndex, curDataTime, beFirstLottery, getHasLotteryNum,
               lotteryNeedIndex, allGetLotteryNumSum, beHasGetFirstLottery, _tmpRotateTime, _tmpAngle, _rotateSpeed,
               adjustAccelerate, loopIndex, lasttime, lotteryLimitNum, lastLotteryDayTm),
         CALLS(StartLottery, OnClose, SetPaymentFailLottery),
         CALL_AS("OpenPanel", [] { PanelLotteryModule::OpenPanel(); }));

namespace {

constexpr auto kServerDay = "curDataTime_Lottery";
constexpr auto kTurnsToday = "getHasLotteryNum";
constexpr auto kTurnsEver = "allGetLotteryNumSum";
constexpr auto kFirstTurnDone = "beHasGetFirstLottery";
constexpr auto kCapCount = "lotteryLimitNum";
constexpr auto kCapDay = "lastLotteryDayTm";
constexpr auto kCapped = "今日抽奖次数已达上限";
constexpr auto kPrizeDueItem = "lotteryPrizeDueItem";    // of a turn paid for whose wheel has not stopped
constexpr auto kPrizeDueCount = "lotteryPrizeDueCount";  // 0 when none is due

constexpr int kFirstTurnSector = 4;
constexpr int kSecondColumnFrom = 3;  // turns ever made before this one
constexpr int kThirdColumnFrom = 6;
constexpr int kStopSpread = 20;         // degrees either side of a sector's middle
constexpr float kStartWindow = 10;      // degrees: a second turn starts over once the wheel is this near 0
constexpr float kSlowDownShare = 0.1f;  // of the way to the approach speed, in each frame at full speed
constexpr float kFullSpeedFrame = 1.0f / Time::kFrameRate;  // seconds

/// The share of the way to the approach speed that the wheel slows by in `dt` seconds. It compounds frame by frame, so
/// that the wheel slows down in the same time whether frames are short or long.
float SlowDownShare(float dt) {
    return 1 - std::pow(1 - kSlowDownShare, dt / kFullSpeedFrame);
}

/// A uniform integer from `low` to `high`, both included.
int DrawBetween(int low, int high) {
    return Random::Int(low, high + 1);
}

void PlaySound(const AudioClip& clip) {
    if (SoundEffectMgr::self) {
        SoundEffectMgr::self->SetPlayEffectAC(clip);
    }
}

}  // namespace

void PanelLotteryModule::SetPaymentFailLottery() {
    if (TarvelManager::GetInstance().RandomControl && DrawBetween(1, 99) < 50 && !bePanelActive()) {
        OpenPanel();
    }
}

void PanelLotteryModule::OnLoaded(const Json& source) {
    const auto isCurrency = [](const LotteryModuleRewardItem& row) {
        return row.itemType == ItemEnum::Coin || row.itemType == ItemEnum::Diamond;
    };
    if (rewardShown.Count() != kSectors || !std::ranges::all_of(rewardShown, isCurrency)) {
        source.Fail(fmt::format("the wheel has {} sectors, each of coins or diamonds", kSectors));
    }
    if (needShown.Count() == 0) {
        source.Fail("the price ladder needs a rung");
    }
}

void PanelLotteryModule::OnCreate() {
    curDataTime = Store::GetString(kServerDay, "0");
    getHasLotteryNum = Store::GetInt(kTurnsToday, 0);
    allGetLotteryNumSum = Store::GetInt(kTurnsEver, 0);
    beHasGetFirstLottery = Store::GetInt(kFirstTurnDone, 0) != 0;
    EventTriggerListener::Get(btnBack)->onClick = Guarded([this](Object&) { WithClickSound([this] { OnClose(); })(); });
    EventTriggerListener::Get(btnStart)->onClick =
        Guarded([this](Object&) { WithClickSound([this] { StartLottery(); })(); });
}

void PanelLotteryModule::OnOpened() {
    GetLotteryLimitNum();
    beFirstLottery = CheckBeFirstLotteryInDay();
    RefreshLotteryNeed();
    bePlayeEnterAni = true;
    if (lotteryStartAni) {
        lotteryStartAni->SetEnabled(true);
        lotteryStartAni->Play("Enter");
    }
    PlaySound(lotteryOpenAudioClip);
    SetWheelAngle(0);
    _tmpAngle = 0;
    updateLimitNum();
    GivePrizeDue();
}

void PanelLotteryModule::OnClosed() {
    // The hunt beneath stayed shown, and its mark for a free turn may be out of date.
    if (PanelLucky::bePanelActive()) {
        PanelLucky::self->ShowFreeTurnMark();
    }
}

void PanelLotteryModule::OnClose() {
    if (mState == RotateState::None && !bePlayeEnterAni) {
        exitPanel();
    }
}

bool PanelLotteryModule::IsNewServerDay() const {
    const std::string& serverDay = TarvelManager::GetInstance().dataTime;
    return curDataTime != serverDay && serverDay != "0";
}

bool PanelLotteryModule::CheckBeFirstLotteryInDay() {
    if (!IsNewServerDay()) {
        return false;
    }
    if (std::exchange(getHasLotteryNum, 0) != 0) {
        Store::SetInt(kTurnsToday, 0);
    }
    return true;
}

int PanelLotteryModule::RungAfter(int turnsToday) const {
    for (int rung = 0; rung < needShown.Count(); ++rung) {
        if (needShown[rung].needTime > turnsToday) {
            return rung;
        }
    }
    return needShown.Count() - 1;
}

bool PanelLotteryModule::IsTurnFree() {
    if (!FindOrCreate()) {
        return false;
    }
    GetLotteryLimitNum();
    const int turnsToday = self->IsNewServerDay() ? 0 : self->getHasLotteryNum;
    return !CheckLotteryLimitNum() && self->needShown[self->RungAfter(turnsToday)].needNum == 0;
}

void PanelLotteryModule::RefreshLotteryNeed() {
    lotteryNeedIndex = RungAfter(getHasLotteryNum);
    if (!costBtnTF) {
        return;
    }
    const LotteryModuleNeedItem& need = needShown[lotteryNeedIndex];
    if (need.needNum == 0) {
        costBtnTF->SetCostText("本次免费");
    } else {
        costBtnTF->setShowBtn(need.itemType, need.needNum);
    }
}

void PanelLotteryModule::updateLimitNum() {
    LuckyTurns::ShowTurnsLeft(*limitNum, lotteryLimitNum, "今日还可抽奖", kCapped);
}

void PanelLotteryModule::StartLottery() {
    if (mState != RotateState::None || bePlayeEnterAni) {
        return;
    }
    const LotteryModuleNeedItem need = needShown[lotteryNeedIndex];
    if (CheckLotteryLimitNum()) {
        UiMgr::Toast(kCapped);
        return;
    }
    const auto pay = [need] {
        return need.needNum == 0 || LuckyTurns::Spend(need.itemType, need.needNum, ItemID::Lottery);
    };
    if (!pay()) {
        LuckyTurns::OfferMore(need.itemType, Guarded([this, pay] {
                                  // A turn started meanwhile keeps its own prize due.
                                  if (mState == RotateState::None && pay()) {
                                      DealStartLotteryLogic();
                                  }
                              }));
        return;
    }
    DealStartLotteryLogic();
}

void PanelLotteryModule::DealStartLotteryLogic() {
    AddLotteryLimitNum();
    updateLimitNum();
    CalcReward();
    KeepPrizeDue();
    _rotateSpeed = mInitSpeed;
    _tmpRotateTime = 0;
    mState = RotateState::Reset;
    loopIndex = 0;
    if (std::exchange(beFirstLottery, false)) {
        curDataTime = TarvelManager::GetInstance().dataTime;
        Store::SetString(kServerDay, curDataTime);
    }
    Store::SetInt(kTurnsToday, ++getHasLotteryNum);
    Store::SetInt(kTurnsEver, ++allGetLotteryNumSum);
    if (lotteryStartAni) {
        lotteryStartAni->SetEnabled(true);
        lotteryStartAni->Play("StartLottery");
    }
    lasttime = Time::RealNow();
}

void PanelLotteryModule::CalcReward() {
    const int drawn = DrawBetween(1, 99);
    if (!beHasGetFirstLottery) {
        beHasGetFirstLottery = true;
        Store::SetInt(kFirstTurnDone, 1);
        mRewardIndex = kFirstTurnSector;
    } else {
        mRewardIndex = DrawSector(rewardShown, allGetLotteryNumSum, drawn);
    }
    const int middle = static_cast<int>(kSectorDegrees) * mRewardIndex;
    rotateAngle = static_cast<float>(DrawBetween(middle - kStopSpread, middle + kStopSpread - 1));
    WDebug::WLog("转盘抽奖", drawn, "区域", mRewardIndex, "停止角度", rotateAngle);
}

int PanelLotteryModule::DrawSector(const List<LotteryModuleRewardItem>& sectors, int turnsEver, int drawn) {
    float sum = 0;
    for (int sector = 0; sector < sectors.Count(); ++sector) {
        const LotteryModuleRewardItem& row = sectors[sector];
        const int weight = turnsEver < kSecondColumnFrom  ? row.getRate
                           : turnsEver < kThirdColumnFrom ? row.getRate_I5
                                                          : row.getRate_I6;
        sum += static_cast<float>(weight);
        if (static_cast<float>(drawn) < sum && row.getRate != 0) {
            return sector;
        }
    }
    return 0;
}

void PanelLotteryModule::Update() {
    CheckEnterEnd();
    const float dt = StepTime();
    if (mState != RotateState::None) {
        Turn(dt);
    }
}

void PanelLotteryModule::CheckEnterEnd() {
    if (lotteryStartAni && lotteryStartAni->IsEnabled() && bePlayeEnterAni &&
        lotteryStartAni->CurrentState().HasEnded("Enter")) {
        bePlayeEnterAni = false;
    }
}

float PanelLotteryModule::StepTime() {
    // While the game clock stands still the wheel follows the real one. It is read every frame, so that a pause that
    // begins in the middle of a turn does not make the wheel jump by the time since the turn began.
    const float now = Time::RealNow();
    const float dt = Time::Delta() == 0 ? now - lasttime : Time::Delta();
    lasttime = now;
    return dt;
}

void PanelLotteryModule::Turn(float dt) {
    const float before = ShownAngle();
    float step = dt * _rotateSpeed;
    // A long frame would carry the wheel past its stop angle, into the next sector or onto the line between them.
    if (mState == RotateState::Adjust) {
        step = std::min(step, adjustLeft);
        adjustLeft -= step;
    }
    _tmpAngle -= step;
    SetWheelAngle(_tmpAngle);
    const int boundary = static_cast<int>(ShownAngle() / kSectorDegrees);
    if (boundary != loopIndex) {
        loopIndex = boundary;
        PlaySound(lotteryLoopAudioClip);
    }
    switch (mState) {
        case RotateState::Reset: {
            _rotateSpeed += dt * mAccelerate;
            // At 45 frames a second a fast wheel can step over the window, so passing 0 counts as reaching it.
            const float shown = ShownAngle();
            if (std::abs(shown) <= kStartWindow || shown > before) {
                mState = RotateState::Accelerate;
                SetWheelAngle(0);
                _tmpAngle = 0;
            }
            break;
        }
        case RotateState::Accelerate:
            _rotateSpeed += dt * mAccelerate;
            if (_rotateSpeed >= mMaxSpeed) {
                mState = RotateState::UniformSpeed;
            }
            break;
        case RotateState::UniformSpeed:
            _tmpRotateTime += dt;
            if (_tmpRotateTime >= mKeepSpeedTime) {
                mState = RotateState::SlowDown;
            }
            break;
        case RotateState::SlowDown: {
            const float approach = rotateAngle + 360;
            _rotateSpeed += (approach - _rotateSpeed) * SlowDownShare(dt);
            if (_rotateSpeed <= approach + 1) {
                // One more whole turn, and the way to the stop angle.
                const float left = std::fmod(rotateAngle - std::fmod(std::abs(_tmpAngle), 360.0f) + 360, 360.0f) + 360;
                adjustAccelerate = _rotateSpeed * _rotateSpeed / (2 * left);
                adjustLeft = left;
                mState = RotateState::Adjust;
                WDebug::WLog("转盘减速", _tmpAngle, "剩余角度", left);
            }
            break;
        }
        case RotateState::Adjust:
            if (_rotateSpeed <= 0 || adjustLeft <= 0) {
                mState = RotateState::None;
                RotateEnd();
            } else {
                _rotateSpeed = std::max(0.0f, _rotateSpeed - dt * adjustAccelerate);
            }
            break;
        case RotateState::None:
            break;
    }
}

void PanelLotteryModule::RotateEnd() {
    WDebug::WLog("转盘停止", ShownAngle(), "区域", mRewardIndex);
    GivePrizeDue();
    RefreshLotteryNeed();
    PlaySound(lotteryEndAudioClip);
    PlaySound(lotteryGetAudioClip);
    if (lotteryStartAni) {
        lotteryStartAni->SetEnabled(false);
    }
}

// The prize drawn is kept with the turn that pays for it, and given when the wheel stops: a game that ended while the
// wheel turned had taken the turn, the day's free one or its diamonds, and given nothing. Its prize is given when the
// wheel is next opened.
void PanelLotteryModule::KeepPrizeDue() {
    const LotteryModuleRewardItem& prize = rewardShown[mRewardIndex];
    Store::SetInt(kPrizeDueItem, static_cast<int>(prize.itemType));
    Store::SetInt(kPrizeDueCount, prize.getNum);
}

void PanelLotteryModule::GivePrizeDue() {
    const int count = Store::GetInt(kPrizeDueCount);
    if (count <= 0) {
        return;
    }
    const auto item = static_cast<ItemEnum>(Store::GetInt(kPrizeDueItem));
    Store::SetInt(kPrizeDueCount, 0);
    // The wheel pays coins and diamonds; any other prize is shown only.
    if (item == ItemEnum::Diamond || item == ItemEnum::Coin) {
        LItemManager::Instance().AddItem(static_cast<int>(item), count);
    }
    PanelLotteryGet::OpenPanel();
    if (PanelLotteryGet::self) {
        PanelLotteryGet::self->SetRewardItem(item, count);
    }
}

float PanelLotteryModule::ShownAngle() const {
    return mRotateObj->LocalEulerAngles().z;
}

void PanelLotteryModule::SetWheelAngle(float angle) {
    mRotateObj->SetLocalEulerAngles({0, 0, angle});
}

bool PanelLotteryModule::CheckLotteryLimitNum() {
    return LuckyTurns::IsCapped(lotteryLimitNum);
}

void PanelLotteryModule::AddLotteryLimitNum() {
    LuckyTurns::AddTurn(kCapCount, lotteryLimitNum);
}

void PanelLotteryModule::GetLotteryLimitNum() {
    LuckyTurns::LoadToday(kCapCount, kCapDay, lotteryLimitNum, lastLotteryDayTm);
}
