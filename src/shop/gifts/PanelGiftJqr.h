#pragma once

#include <functional>

#include "framework/ui/FormBase.h"

/// The support pack: coins and diamonds for money, sold once. Each opening builds a new panel.
class PanelGiftJqr : public Panel<PanelGiftJqr, FormBase> {
public:
    static constexpr auto kPanelName = "PanelGiftJqr_0.01";

    static inline bool beBuyGiftJqr = false;

    static void OpenPanel(const std::function<void()>& successAction);
    static void BuyBack(bool buy);

    Ref<Object> btnBack;
    Ref<Object> btnBuy_YG;
    Ref<Object> btnBuy_KS;
    Ref<Object> normalBtnText;
    Ref<Object> monthBtnText;
    Ref<Object> img01_YG;  // the price

    void openPanel(std::function<void()> success);
    void exitPanel() override;
    void BtnBack() override { exitPanel(); }
    void BtnBuy();
    void ShowBtnUI();

private:
    void OnCreate() override;
    void OnButtonClick(Object& clicked);

    std::function<void()> successAction;
};
