#pragma once

#include "engine/scene/Component.h"

class Button;
class Text;

/// The energy, diamonds and coins at the top of a menu, kept current, and the buttons that lead to more of them.
class TopCompent : public Component {
public:
    Ref<Text> diamondTX;
    Ref<Text> coinsTX;
    Ref<Text> enargyTX;  // the count against its cap: "4/5"
    Ref<Button> diamondBtn;
    Ref<Button> coinsBtn;
    Ref<Button> enargyBtn;

    void showTopData();
    void BtnDiamond();
    void BtnCoins();
    void BtnEnargy();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};
