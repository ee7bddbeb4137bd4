#pragma once

#include <string>

#include "framework/ui/Panel.h"

class Sprite;
class Text;
struct BossRewardData;

/// The door to the daily boss: one free fight a day and a few more for watching videos. It keeps the day's counts,
/// which the reward panel reads to choose its row.
class PanelBossGoal : public Panel<PanelBossGoal> {
public:
    // The stored keys of the challenge
    static constexpr auto kSameDayKey = "IsTheSameDay";
    static constexpr auto kVideoCountKey = "VideoChallengeCount";
    static constexpr auto kFreeUsedKey = "IsHaveChallengedFree";
    static constexpr auto kVideoChanceKey = "isGetVideoChance";
    static constexpr auto kFirstChallengeKey = "IsFirstChallengeBoss";
    static constexpr auto kSecondChallengeKey = "IsSecondChallengeBoss";

    Ref<Object> bossObj;  // may be empty
    float showTime = 1;   // game seconds before the boss shows
    Ref<Object> btnStart;
    Ref<Object> videoObj;
    Ref<Text> textHint;
    Ref<Text> targetText;
    Ref<Object> rewardPieceTF;  // what a win gives: the fragment, or the coins or diamonds in its place
    Ref<Object> rewardCoinsTF;
    Ref<Object> rewardTitle;  // the words over the reward

    bool isGetVideoChance = false;     // a watched video waits for its fight
    bool canGetNextDayReward = false;  // this panel saw a new day after the first challenge ever

    void openPanel();

    void OnClickStartGame() { BtnStart(true, true); }

    /// A broken role for which its flag is set opens the repair panel instead.
    void BtnStart(bool showRepairTank, bool showRepairPlane);

    void OnClickVideoGetCount();
    void ClosePanel();
    void ClearData();
    void showLevelTarget();

    /// The day's stamp: the local date, as "2027-03-05".
    static std::string DayStamp();

    /// The video fights started today.
    static int VideoChallengeCount();

    /// Whether the day's fights are all used: the door then offers nothing but its hint.
    static bool IsDayUsedUp();

    /// Whether the first reward table holds: from the first challenge ever until one on a later day.
    static bool IsFirstRewardTable();

    /// A log of the challenge's own pages, through the utility library's SDK copy.
    static void SendPageLog(const std::string& from, const std::string& to, const std::string& mark);

private:
    void OnCreate() override;
    void OnClosed() override;

    void Init();
    /// The day's stamp as saves once held it: year + month + day, added.
    static std::string SummedDayStamp();
    void SetBtnObjActive(bool isFreeLeft);
    void OnVideoWatched();
    Routine ShowBoss();

    /// Counts the fight; false when the day has none left.
    bool CountFight();

    /// Whether the next start is the first on a later day than the first challenge ever.
    bool StartsSecondChallenge() const;

    /// The reward row of the next fight, as the reward panel will choose it once the fight is started.
    const BossRewardData& NextFightsRow() const;

    /// Shows the one reward that a win of the next fight gives.
    void ShowReward();
    static void ShowItem(Object& item, Sprite icon, const std::string& amount);
};
