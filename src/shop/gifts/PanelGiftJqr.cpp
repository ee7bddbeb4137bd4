/*
 * Sells a pack of coins and diamonds for money, one time only. OpenPanel finds or builds the panel
 * and hands it the caller's success step. Clicks go to OnButtonClick, and both buy buttons end in
 * BtnBuy, which gives SellOnce the item, the bought flag, BuyBack as the grant and that step.
 */
#include "shop/gifts/PanelGiftJqr.h"

#include "engine/reflect/Register.h"
#include "flow/boot/InitSet.h"
#include "framework/ui/ClickRouter.h"
#include "shop/gifts/GiftPack.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"

REGISTER(PanelGiftJqr, FormBase, FIELDS(btnBack, btnBuy_YG, btnBuy_KS, normalBtnText, monthBtnText, img01_YG),
         STATE(self, beBuyGiftJqr), CALLS(BtnBuy), CALL_AS("OpenPanel", [] {
             PlayClickSound();
             PanelGiftJqr::OpenPanel({});
         }));

namespace {

constexpr int kChargeId = 21;
constexpr int kCoins = 1000;
constexpr int kDiamonds = 2;

}  // namespace

void PanelGiftJqr::OpenPanel(const std::function<void()>& successAction) {
    if (FindOrCreate()) {
        self->openPanel(successAction);
    }
}

void PanelGiftJqr::BuyBack(bool /*buy*/) {
    // A call with the flag already set returns before anything is added, so the 1000 coins and 2
    // diamonds are not granted twice.
    if (beBuyGiftJqr) {
        return;
    }
    GameDataSave::BuyItem(ItemID::Gift_Jqr);
    LItemManager::Instance().AddItem(Constants::COIN, kCoins);
    LItemManager::Instance().AddItem(Constants::DIAMOND, kDiamonds);
    Data::self->ShowUpdateUI();
    GiftPack::MarkBought("beBuyGiftJqr", beBuyGiftJqr);
}

void PanelGiftJqr::OnCreate() {
    GiftPack::RouteClicks(*this, {btnBack, btnBuy_YG, btnBuy_KS}, [this](Object& clicked) { OnButtonClick(clicked); });
}

void PanelGiftJqr::openPanel(std::function<void()> success) {
    Owner().Show();
    successAction = std::move(success);
    // The price image is hidden only when InitSet exists and names the UUC channel; with no
    // InitSet yet it is shown.
    img01_YG->SetActive(!InitSet::self || InitSet::self->buildChannel != BuildChannnel::UUC);
    ShowBtnUI();
}

void PanelGiftJqr::ShowBtnUI() {
    GiftPack::ShowMonthCaption(normalBtnText, monthBtnText, kChargeId);
}

void PanelGiftJqr::OnButtonClick(Object& clicked) {
    if (GiftPack::Is(clicked, btnBack)) {
        exitPanel();
    } else if (GiftPack::Is(clicked, btnBuy_YG) || GiftPack::Is(clicked, btnBuy_KS)) {
        BtnBuy();
    }
}

void PanelGiftJqr::BtnBuy() {
    GiftPack::SellOnce(ItemID::Gift_Jqr, beBuyGiftJqr, this, &PanelGiftJqr::BuyBack, successAction);
}

void PanelGiftJqr::exitPanel() {
    GiftPack::CloseForm(*this);
}
