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

private:
    bool TakesBackKey() const override { return false; }
    void OnOpened() override;

    Routine HideLater();
    Routine BurstLater();
    Routine Wait(float seconds);
};
