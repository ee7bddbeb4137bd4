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
    Ref<SpriteNumber> buyHeartNums;
    Ref<SpriteNumber> costDiamondNums;
    Ref<Object> btnBack;
    Ref<Object> btnBuy;

    void BtnBuy();

private:
    void OnCreate() override;
    void OnOpened() override { showDetials(); }
    /// Takes in a point that came by itself while the prompt was up, so that the fill stops at the cap.
    void Update() override;

    void showDetials();

    int heartnum = 0;  // the points on offer
};
