#pragma once

#include "menus/hubs/RoleHub.h"

class Image;

/// The hub on which the player picks a tank. Most other screens lead back here.
class PanelSelectTank : public Panel<PanelSelectTank, RoleHub> {
public:
    Ref<Object> playerBtnUI;  // the tank pack's button
    Ref<Image> monthGiftImg;  // its parent is the monthly card's button

    /// `showproperty`: back from the upgrade screen, so the tank stays. `bebackplane`: back from the plane hub.
    /// `isFromCJQv`: back from an offer, so no other is pushed.
    void openPanel(bool fromChapters, bool showproperty, bool bebackplane, bool isFromCJQv);
    void showDetials(bool change) override;
    void BtnBack() override;

    void ShowCardPanel();
    void ShowPartnerPanel();
    void BuyPlayerGift();
    void OpenMonthGiftPanel();
    void OpenRewardPanel();
    void ShowMonthGiftBtn();

private:
    friend Registration<PanelSelectTank>;

    void OnOpened() override;
    void GoOn() override;

    void ShowPushGift();
    void BounceVideoPanel();

    bool isShowVideoGift = false;  // it pops up once in a run
};
