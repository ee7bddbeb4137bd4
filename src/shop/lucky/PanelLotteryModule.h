#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "framework/ui/Panel.h"
#include "state/items/ItemID.h"

class Animator;
class ShowCostBtn;
class Text;

/// One rung of the wheel's price ladder: it holds while fewer than `needTime` turns were made on this server day.
struct LotteryModuleNeedItem {
    PayTypeEnum itemType = PayTypeEnum::Diamond;
    int needNum = 0;  // 0 is free
    int needTime = 0;
};

/// One sector's prize, and its weights for the first three turns ever, the next three, and every later one.
struct LotteryModuleRewardItem {
    ItemEnum itemType = ItemEnum::Coin;
    int getNum = 0;
    int getRate = 0;  // 0 keeps the sector from being drawn at all
    int getRate_I5 = 0;
    int getRate_I6 = 0;
};

enum class RotateState { None, Reset, Accelerate, UniformSpeed, SlowDown, Adjust };

/// The lottery wheel: a turn of six sectors that speeds up, holds, and eases to rest on a drawn prize.
class PanelLotteryModule : public Panel<PanelLotteryModule> {
public:
    static constexpr int kSectors = 6;
    static constexpr float kSectorDegrees = 60;

    Ref<Object> mRotateObj;  // sector i is under the pointer at -60·i degrees
    Ref<ShowCostBtn> costBtnTF;
    Ref<Animator> lotteryStartAni;  // "Enter" and "StartLottery"
    Ref<Object> btnBack;
    Ref<Object> btnStart;
    AudioClip lotteryOpenAudioClip;
    AudioClip lotteryLoopAudioClip;  // at each sector boundary
    AudioClip lotteryEndAudioClip;
    AudioClip lotteryGetAudioClip;
    Ref<Text> limitNum;
    List<LotteryModuleRewardItem> rewardShown;  // by sector
    List<LotteryModuleNeedItem> needShown;

    bool bePlayeEnterAni = false;
    RotateState mState = RotateState::None;
    float rotateAngle = 0;  // where the turn stops, in degrees
    int mRewardIndex = 0;
    std::string curDataTime = "0";
    bool beFirstLottery = false;
    int getHasLotteryNum = 0;  // turns on this server day
    int lotteryNeedIndex = 0;
    int allGetLotteryNumSum = 0;
    bool beHasGetFirstLottery = false;
    float _tmpRotateTime = 0;
    float _tmpAngle = 0;  // only falls while the wheel turns
    float _rotateSpeed = 0;
    float adjustAccelerate = 0;
    float adjustLeft = 0;  // degrees of the final approach still to turn
    int loopIndex = 0;
    float lasttime = 0;

    static constexpr float mInitSpeed = 0;
    static constexpr float mMaxSpeed = 1800;    // degrees a second
    static constexpr float mAccelerate = 1080;  // degrees a second, each second
    static constexpr float mKeepSpeedTime = 0.2f;

    // Turns toward the daily cap, and the day of the year that they were counted on
    static inline int lotteryLimitNum = 0;
    static inline float lastLotteryDayTm = 0;

    /// After a failed purchase, the wheel may be offered by chance when the server allows it.
    static void SetPaymentFailLottery();

    void StartLottery();
    void OnClose();
    void BtnBack() override { OnClose(); }

    /// Whether a turn would cost nothing now: a free rung of the ladder holds today and the day's cap is not reached.
    static bool IsTurnFree();

    static bool CheckLotteryLimitNum();
    static void AddLotteryLimitNum();
    static void GetLotteryLimitNum();

    /// The angle that the wheel shows, in [0, 360).
    float ShownAngle() const;

    /// The sector that a draw from 1 to 99 wins, by the weights for a turn after `turnsEver` turns.
    static int DrawSector(const List<LotteryModuleRewardItem>& sectors, int turnsEver, int drawn);

private:
    void OnLoaded(const Json& source) override;
    void OnCreate() override;
    void OnOpened() override;
    void OnClosed() override;
    void Update() override;

    bool IsNewServerDay() const;
    bool CheckBeFirstLotteryInDay();
    /// The rung of the price ladder that holds after `turnsToday` turns on this server day.
    int RungAfter(int turnsToday) const;
    void RefreshLotteryNeed();
    void updateLimitNum();
    void DealStartLotteryLogic();
    void CalcReward();
    void CheckEnterEnd();
    float StepTime();
    void Turn(float dt);
    void RotateEnd();
    void KeepPrizeDue();
    /// Gives and shows the prize of the last turn paid for, if it has not been given.
    void GivePrizeDue();
    void SetWheelAngle(float angle);
};
