/*
 * Sorts three offers into three slots, then answers presses by slot. ShowDetials checks which
 * packs are bought, places the offers and notes the outcome in curSdkId; BtnBuy reads that array
 * to learn what a slot holds, so the page must be laid out before a press. Prices are read once
 * into payItems, when the page is created. A purchase with diamonds and every finished video ask
 * for a new layout.
 */
#include "shop/store/GiftScrollView.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/base/WDebug.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/ui/ClickRouter.h"
#include "framework/ui/UiMgr.h"
#include "services/ads/VideoPlayerManager.h"
#include "services/pay/PaymentConfig.h"
#include "shop/gifts/PanelGiftJqr.h"
#include "shop/gifts/PanelGiftRole1CJ.h"
#include "shop/gifts/PanelGiftRole2WD.h"
#include "shop/gifts/PanelGiftXunKai.h"
#include "shop/gifts/PanelGiftYSQ.h"
#include "shop/gifts/PanelGiftZqLW.h"
#include "shop/prompts/PanelRMBTips.h"
#include "shop/rewards/PanelVip_Diamond.h"
#include "shop/rewards/PanelVip_Gold.h"
#include "shop/store/ShopGrants.h"
#include "shop/store/ShopPage.h"
#include "state/items/LItemManager.h"

REGISTER(GiftScrollView, ShopPage,
         FIELDS(itemImgSprs, pirceIconSp, itemImgs, alreadyBuyTF, priceNumTxt, priceIcon, columns, nameTxt),
         STATE(curSdkId), CALLS(ShowDetials, ShowColumns, ShowGift, BtnBuy));

namespace {

constexpr VideoPosition kVideos = VideoPosition::无敌阿墨礼包;
constexpr int kVideoIcon = 0;
constexpr int kDiamondIcon = 1;
constexpr int kShopPage = 4;  // of the spend's reason

// An id with no case counts as bought, so an offer added to buyItemIds needs a case here too, or
// it goes to the back without a buy button.
bool IsForSale(int itemId) {
    switch (itemId) {
        case ItemID::Gift_CJ:
            return !PanelGiftRole1CJ::CheckBuy();
        case ItemID::Gift_WD:
            return !PanelGiftRole2WD::CheckBuy();
        case ItemID::Gift_XunKai:
            return !PanelGiftXunKai::CheckBuy();
        default:
            return false;
    }
}

// With the ids 45, 46 and 62, id 46 gives 1. An id outside the list gives 3, one past the last
// offer, which must not be used as an index.
int OfferOf(int itemId) {
    return static_cast<int>(std::ranges::find(GiftScrollView::buyItemIds, itemId) - GiftScrollView::buyItemIds.begin());
}

}  // namespace

void GiftScrollView::OnCreate() {
    ShopPage::OnCreate();
    for (const int itemId : buyItemIds) {
        const LPayItem* option = PaymentConfig::GetPayConfigItem(itemId, 1, DealPayReason::购买, true);
        // An offer without a price option still takes a place: payItems is indexed by offer, and a
        // gap would shift the later prices by one.
        payItems.Add(option ? *option : LPayItem{});
    }
}

void GiftScrollView::ShowColumns() {
    for (const Ref<Object>& column : columns) {
        column->Show();
    }
}

/// Offers still for sale fill the slots from the front, bought ones from the back.
void GiftScrollView::ShowDetials() {
    // ShowForSale may have hidden a column for want of a video, and ShowOffer never shows one
    // again, so all columns are made visible before offers change slots.
    ShowColumns();
    int front = 0;
    int back = kSlots - 1;
    // If only offer 0 is bought, it goes to slot 2, and offers 1 and 2 go to slots 0 and 1. Each
    // offer uses up one slot from either end, so no slot is filled twice. With all three bought,
    // their order is reversed.
    for (int offer = 0; offer < kSlots; ++offer) {
        if (IsForSale(buyItemIds[offer])) {
            ShowForSale(front++, offer);
        } else {
            ShowOffer(back--, offer, true);
        }
    }
}

void GiftScrollView::ShowOffer(int slot, int offer, bool isBought) {
    const int itemId = buyItemIds[offer];
    itemImgs[slot]->sprite = itemImgSprs[offer];
    nameTxt[slot]->SetText(LItemManager::Instance().GetItem(itemId)->name);
    btnBuyTF[slot]->SetActive(!isBought);
    alreadyBuyTF[slot]->SetActive(isBought);
    curSdkId[slot] = {itemId, isBought ? 1 : 0};
}

void GiftScrollView::ShowForSale(int slot, int offer) {
    const int itemId = buyItemIds[offer];
    ShowOffer(slot, offer, false);
    WDebug::WLog("计费信息物品ID", itemId);
    if (itemId == ItemID::Gift_WD) {
        columns[slot]->SetActive(VideoPlayerManager::self->IsHaveVideo(kVideos));
        priceNumTxt[slot]->SetText(std::to_string(VideoPlayerManager::self->GetCurPosLeftCount(kVideos)));
        priceIcon[slot]->sprite = pirceIconSp[kVideoIcon];
    } else {
        priceNumTxt[slot]->SetText(std::to_string(payItems[offer].priceInDiamond));
        priceIcon[slot]->sprite = pirceIconSp[kDiamondIcon];
    }
    priceNumTxt[slot]->Owner().Show();
}

void GiftScrollView::BtnBuy(int index) {
    const auto [itemId, isBought] = curSdkId[index];
    if (isBought == 1) {
        return;
    }
    if (itemId == ItemID::Gift_WD) {
        BuyWithVideos();
    } else {
        BuyWithDiamonds(itemId);
    }
}

/// The pack is granted with the last video needed, even if the shop has gone meanwhile.
void GiftScrollView::BuyWithVideos() {
    VideoPlayerManager::PlayVideoAds(kVideos, [refresh = Refresh()] {
        // The count goes up first, so that after the last video 0 are left and the pack is
        // granted.
        VideoPlayerManager::self->AddCurPosCount(kVideos);
        if (VideoPlayerManager::self->GetCurPosLeftCount(kVideos) <= 0) {
            ShopGrants::GrantAndShow(ItemID::Gift_WD, [] { PaymentConfig::GetItemGift(ItemID::Gift_WD, 1, true); });
            SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_BuyChange);
            UiMgr::Toast("恭喜获得无敌阿墨礼包");
        }
        refresh();
    });
}

void GiftScrollView::BuyWithDiamonds(int itemId) {
    const int price = payItems[OfferOf(itemId)].priceInDiamond;
    const LogData reason = LogData::Get(LPayReason::购买物品, itemId, 1, kShopPage);
    // The diamonds are taken before the pack is granted. If UseItem refuses, the prompt opens and
    // the page stays as it is.
    if (!LItemManager::Instance().UseItem(Constants::DIAMOND, price, reason)) {
        PanelRMBTips::OpenPanel(Constants::DIAMOND, false);
        return;
    }
    ShopGrants::GrantAndShow(itemId, [itemId] { PaymentConfig::GetItemGift(itemId, 1, true); });
    SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_BuyChange);
    ShowDetials();
}

std::function<void()> GiftScrollView::Refresh() {
    // Guarded because the video and the offer panels keep this callback and may run it when the
    // page is gone.
    return Guarded([this] { ShowDetials(); });
}

// Takes an item id, not a slot, and knows more packs than the page sells. An unknown id only plays
// the click sound.
void GiftScrollView::ShowGift(int itemId) {
    PlayClickSound();
    const std::function<void()> refresh = Refresh();
    switch (itemId) {
        case ItemID::VIP1:
            return PanelVip_Gold::OpenPanel(false, refresh);
        case ItemID::VIP2:
            return PanelVip_Diamond::OpenPanel(false, refresh);
        case ItemID::Gift_CJ:
            return PanelGiftRole1CJ::OpenPanel(false, refresh, {});
        case ItemID::Gift_WD:
            return PanelGiftRole2WD::OpenPanel(false, refresh);
        case ItemID::Gift_KX:
            return PanelGiftYSQ::OpenPanel(refresh);
        case ItemID::Gift_Zq:
            return PanelGiftZqLW::OpenPanel(refresh);
        case ItemID::Gift_Jqr:
            return PanelGiftJqr::OpenPanel(refresh);
        default:
            return;
    }
}
