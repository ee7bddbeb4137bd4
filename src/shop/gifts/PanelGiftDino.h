#pragma once

#include "framework/ui/Panel.h"

class Text;

/// The crossover team's pack: the dragon tank and its plane, for money. It is opened by its name.
class PanelGiftDino : public Panel<PanelGiftDino> {
public:
    static constexpr auto kPanelName = "PanelGiftDino";
    static constexpr auto HaveGiftDino = "HaveGiftDino";

    /// Adds both roles every time it runs.
    static void BuyBack();

    /// Whether the pack may still be sold.
    static bool CheckCanBuy();

    Ref<Text> priceText_YG;
    Ref<Text> priceText_KS;
    Ref<Object> normalBtnText;
    Ref<Object> monthBtnText;
    Ref<Object> renderLight;

    void BtnBuy();
    void ClosePanel();
    void BtnBack() override { ClosePanel(); }

private:
    void OnOpened() override;
};
