#pragma once

#include <functional>

#include "framework/ui/FormBase.h"

class VideoGiftBtn;

/// The pack of the five gift planes, given for a number of videos. Each opening builds a new panel.
class PanelGiftRole2WD : public Panel<PanelGiftRole2WD, FormBase> {
public:
    static constexpr auto kPanelName = "PanelGiftRole2WD_30";

    static inline bool beBuyGiftWD = false;

    /// Also true, and then stored, once every gift plane is owned some other way.
    static bool CheckBuy();

    static void OpenPanel(bool successpop, const std::function<void()>& successAction);
    static void BuyBack(bool buy);

    Ref<Object> btnBack;
    Ref<Object> btnBuy_YG;
    Ref<VideoGiftBtn> giftVideoBtn;

    bool beSuccessPop = false;

    void openPanel(bool successpop, std::function<void()> success);
    void exitPanel() override;
    void BtnBack() override { exitPanel(); }
    void BtnBuy();

private:
    void OnCreate() override;
    void OnButtonClick(Object& clicked);

    /// One more video watched, perhaps after the panel has gone.
    static void CountVideo(const Ref<PanelGiftRole2WD>& panel, const std::function<void()>& success);

    std::function<void()> successAction;
};
