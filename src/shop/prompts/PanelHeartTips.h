#pragma once

#include "framework/ui/Panel.h"

class SpriteNumber;
class Text;

/// Offers to fill the player's energy, for diamonds.
class PanelHeartTips : public Panel<PanelHeartTips> {
public:
    static constexpr auto kPanelName = "PanelheartTips";

    int HEART_COST_NUM = 0;  // diamonds for one point
    Ref<Text> tipWord;
    Ref<Text> refillWord;  // when the next point comes by itself
    Ref<SpriteNumber> buyHeartNums;
    Ref<SpriteNumber> costDiamondNums;
    Ref<Object> btnBack;
    Ref<Object> btnBuy;

    void BtnBuy();

private:
    void OnCreate() override;
    void OnOpened() override { showDetials(); }
    /// Counts down to the next point, and takes in a point that came while the prompt was up.
    void Update() override;

    void showDetials();
    void ShowRefill();

    int heartnum = 0;  // the points on offer
};
