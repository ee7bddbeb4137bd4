/*
 * Sells a one-time pack of diamonds, coins and fragments. Opening the form keeps the caller's
 * callback and draws the price and caption. Both buy buttons lead to one sale, which is handed the
 * static flag `beBuyGiftZqLW`, the grant in `BuyBack` and that callback. The flag is static, so it
 * outlasts the panel.
 */
#include "shop/gifts/PanelGiftZqLW.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "flow/boot/InitSet.h"
#include "framework/ui/ClickRouter.h"
#include "framework/widgets/SpriteNumber.h"
#include "services/pay/LPayItem.h"
#include "shop/gifts/GiftPack.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"

// Opened from data there is no caller to tell of a purchase, so the callback is empty.
REGISTER(PanelGiftZqLW, FormBase,
         FIELDS(btnBack, btnBuy_YG, btnBuy_KS, normalBtnText, monthBtnText, img01_YG, costnum_YG, costImg_YG,
                costImg_KS, costImgItems),
         STATE(self, beBuyGiftZqLW), CALLS(BtnBuy), CALL_AS("OpenPanel", [] {
             PlayClickSound();
             PanelGiftZqLW::OpenPanel({});
         }));

namespace {

constexpr int kChargeId = 5;
constexpr int kDiamonds = 10;
constexpr int kCoins = 5000;
constexpr int kFragments = 10;

}  // namespace

void PanelGiftZqLW::OpenPanel(const std::function<void()>& successAction) {
    if (FindOrCreate()) {
        self->openPanel(successAction);
    }
}

void PanelGiftZqLW::BuyBack(bool /*buy*/) {
    // The flag is tested before anything is granted and passed on for marking after the goods are
    // added, so a call that finds it set adds nothing.
    if (beBuyGiftZqLW) {
        return;
    }
    GameDataSave::BuyItem(ItemID::Gift_Zq);
    LItemManager::Instance().AddItem(Constants::DIAMOND, kDiamonds);
    LItemManager::Instance().AddItem(Constants::COIN, kCoins);
    LItemManager::Instance().AddItem(ItemID::SuiPian_RoleT_3, kFragments);
    Data::self->ShowUpdateUI();
    GiftPack::MarkBought("beBuyGiftZqLW", beBuyGiftZqLW);
}

void PanelGiftZqLW::OnCreate() {
    GiftPack::RouteClicks(*this, {btnBack, btnBuy_YG, btnBuy_KS}, [this](Object& clicked) { OnButtonClick(clicked); });
    // Must be set before `ShowPrice` runs, which leaves the number as it is when this is null.
    payItem = GiftPack::PriceOf(ItemID::Gift_Zq);
}

void PanelGiftZqLW::openPanel(std::function<void()> success) {
    Owner().Show();
    successAction = std::move(success);
    ShowPrice();
    ShowBtnUI();
}

void PanelGiftZqLW::ShowPrice() {
    // Without start-up settings the price falls back to the picture.
    const bool showsNumber = InitSet::self && InitSet::self->buildChannel == BuildChannnel::UUC;
    img01_YG->SetActive(!showsNumber);
    costnum_YG->Owner().SetActive(showsNumber);
    if (showsNumber && payItem) {
        costnum_YG->setNumber(static_cast<int>(payItem->priceInRMB));
    }
    const int face = showsNumber ? 1 : 0;
    // With a single sprite in the list, face 1 fails this test and both buttons keep the sprite
    // they have.
    if (face < costImgItems.Count()) {
        costImg_YG->sprite = costImgItems[face];
        costImg_KS->sprite = costImgItems[face];
    }
}

void PanelGiftZqLW::ShowBtnUI() {
    GiftPack::ShowMonthCaption(normalBtnText, monthBtnText, kChargeId);
}

void PanelGiftZqLW::OnButtonClick(Object& clicked) {
    if (GiftPack::Is(clicked, btnBack)) {
        exitPanel();
    } else if (GiftPack::Is(clicked, btnBuy_YG) || GiftPack::Is(clicked, btnBuy_KS)) {
        BtnBuy();
    }
}

void PanelGiftZqLW::BtnBuy() {
    GiftPack::SellOnce(ItemID::Gift_Zq, beBuyGiftZqLW, this, &PanelGiftZqLW::BuyBack, successAction);
}

void PanelGiftZqLW::exitPanel() {
    GiftPack::CloseForm(*this);
}
