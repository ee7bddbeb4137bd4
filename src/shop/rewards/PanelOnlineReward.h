#pragma once

#include "framework/ui/Panel.h"
#include "framework/ui/StagedIntro.h"

/// The daily gift of coins for a player who starts the game without a network.
class PanelOnlineReward : public Panel<PanelOnlineReward> {
public:
    static constexpr auto SaveOnlineReward = "HasGetOnlineReward";
    static constexpr auto SaveDay = "PanelOnlineRewardDay";
    static constexpr int kCoins = 100;

    static inline bool hasGetOnlineReward = false;

    Ref<Object> btnReward;
    Ref<Object> btnBack;
    Ref<Object> card;
    Ref<Object> gift;

    /// Reads today's state first.
    static void OpenPanel();
    static void getOnlineRewardData();
    static void saveOnlineRewardData(int rewardState);

    void BtnReward();
    void BtnBack() override;

private:
    void OnCreate() override;
    void OnOpened() override;
    // The back key stays with the screen below, as it always has.
    bool TakesBackKey() const override { return false; }

    StagedIntro intro;
};
