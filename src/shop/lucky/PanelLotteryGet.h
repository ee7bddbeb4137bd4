#pragma once

#include "framework/ui/Panel.h"
#include "state/items/ItemID.h"

class Image;
class Text;

/// Shows the wheel's prize for two seconds.
class PanelLotteryGet : public Panel<PanelLotteryGet> {
public:
    Ref<Image> rewardItemIMG;
    Ref<Text> rewardNumTX;
    Ref<Object> rewardGetAni;  // a burst that follows the prize
    float rewardGetAniDelay = 0.2f;

    void SetRewardItem(ItemEnum rewardI, int rewardN);

    /// The back key waits for the prize to go, rather than close the wheel under it.
    void BtnBack() override {}

private:
    void OnOpened() override;

    Routine HideLater();
    Routine BurstLater();
    Routine Wait(float seconds);
};
