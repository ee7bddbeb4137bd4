#pragma once

#include "framework/ui/Panel.h"

class DiamondScrollView;
class GiftScrollView;
class GoldScrollView;

/// The shop: coins, diamonds and three featured packs, each on a page of its own.
class PanelGameShop : public Panel<PanelGameShop> {
public:
    static constexpr auto kPanelName = "Shop";

    Ref<GoldScrollView> goldScrollView;
    Ref<DiamondScrollView> diamondScrollView;
    Ref<GiftScrollView> giftScrollView;
    List<Ref<Object>> tabMarks;  // by page: the look of its tab while it is shown
    Ref<Object> btnBack;
    Ref<Object> btnGold;
    Ref<Object> btnDiamond;
    Ref<Object> btnGift;

    /// Every opening starts on the gold page.
    static void OpenPanel();
    void openPanel();

    /// 0 the gold page, 1 the diamond page, anything else the gift page.
    static void ShowViewIndex(int page);

    void BtnGold();
    void BtnDiamond();
    void BtnGift();

    /// The back button. The back key only closes the shop.
    void BtnBack() override;

private:
    int shopBackTicket = 0;  // of the back action it holds, or 0
    void OnCreate() override;
    bool TakesBackKey() const override { return false; }
    void OnOpened() override;
    void OnClosed() override;

    void ShowPage(int page);
};
