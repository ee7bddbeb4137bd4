/*
 * Turns a shortage of coins or diamonds into a way to get more. openPanel stores the missing item
 * in buyItemId, which then decides the wording, the shop page and what a watched video pays.
 * GetItmeID stands apart from the panel and only picks a pack by the size of the shortfall.
 */
#include "shop/prompts/PanelRMBTips.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "framework/ui/ClickRouter.h"
#include "services/ads/VideoPlayerManager.h"
#include "shop/store/PanelGameShop.h"
#include "state/items/LItemManager.h"

REGISTER(PanelRMBTips, StackedPanel,
         FIELDS(promptText, btnBack, btnBuy, btnVideo, videoText, diamondPicture, coinPicture), STATE(self, buyItemId),
         CALLS(BtnGetCur), CALL_AS("OpenPanel", [] { PanelRMBTips::OpenPanel(Constants::DIAMOND, false); }),
         CALL_AS("OpenPanel", [](int itemId) { PanelRMBTips::OpenPanel(itemId, false); }));

namespace {

constexpr VideoPosition kVideo = VideoPosition::货币不足页面获得对应货币;
constexpr int kVideoCoins = 3000;
constexpr int kVideoDiamonds = 10;

constexpr int kSmallDiamondPack = 20;
constexpr int kSmallCoinPack = 30000;

constexpr int kGoldPage = 0;
constexpr int kDiamondPage = 1;

const Vec3 kBuyAlone{0, -8, 0};
const Vec3 kBuyBesideVideo{-90, -8, 0};

void PayForVideo(int missingItem) {
    // A missing coin pack pays coins just as the currency does; anything else pays diamonds. The
    // toasts spell out the amounts, so they must change together with kVideoCoins and
    // kVideoDiamonds.
    if (missingItem == Constants::COIN || missingItem == ItemID::Coin_30000 || missingItem == ItemID::Coin_150000) {
        LItemManager::Instance().AddItem(Constants::COIN, kVideoCoins);
        UiMgr::Toast("观看视频成功获得3000金币");
    } else {
        LItemManager::Instance().AddItem(Constants::DIAMOND, kVideoDiamonds);
        UiMgr::Toast("观看视频成功获得10钻石");
    }
}

bool LacksAtMost(int currency, int needed, int limit) {
    // Holding 50 of 65 diamonds is a shortfall of 15, within the limit of 20, so the small pack is
    // chosen; holding 40 makes it 25 and gives the large one. No shortfall also answers false, and
    // so gives the large pack.
    const int shortfall = needed - LItemManager::Instance().CountOf(currency);
    return shortfall > 0 && shortfall <= limit;
}

}  // namespace

int PanelRMBTips::GetItmeID(PayTypeEnum type, int itemCount) {
    // The pay type is compared with item ids, so its values for diamonds and coins must equal
    // those in Constants.
    switch (const int currency = static_cast<int>(type)) {
        case Constants::DIAMOND:
            return LacksAtMost(currency, itemCount, kSmallDiamondPack) ? ItemID::Diamond_20 : ItemID::Diamond_180;
        case Constants::COIN:
            return LacksAtMost(currency, itemCount, kSmallCoinPack) ? ItemID::Coin_30000 : ItemID::Coin_150000;
        default:
            return ItemID::NONE;
    }
}

// btnVideo gets no handler here; BtnGetCur is listed under CALLS in the registration and plays the
// click sound itself.
void PanelRMBTips::OnCreate() {
    WhenClicked(btnBack, WithClickSound([this] { BtnBack(); }));
    WhenClicked(btnBuy, WithClickSound([this] { BtnBuy(); }));
}

void PanelRMBTips::openPanel(int constID, bool /*shopIn*/) {
    buyItemId = constID;
    UiMgr::ClearToasts();
    Owner().Show();
    showWord();
}

void PanelRMBTips::showWord() {
    const bool lacksCoins = buyItemId == Constants::COIN;
    // For a pack id the texts and pictures stay as they were.
    if (!lacksCoins && buyItemId != Constants::DIAMOND) {
        return;
    }
    promptText->SetText(lacksCoins ? "您的金币不足，是否到商城购买" : "您的钻石不足，是否到商城购买");
    videoText->SetText(lacksCoins ? "免费金币" : "免费钻石");
    coinPicture->SetActive(lacksCoins);
    diamondPicture->SetActive(!lacksCoins);
}

void PanelRMBTips::ShowVideoBtn() {
    const bool hasVideo = VideoPlayerManager::self && VideoPlayerManager::self->IsHaveVideo(kVideo);
    btnVideo->SetActive(hasVideo);
    btnBuy->SetLocalPosition(hasVideo ? kBuyBesideVideo : kBuyAlone);
}

void PanelRMBTips::BtnBuy() {
    exitPanel();
    PanelGameShop::OpenPanel();
    PanelGameShop::ShowViewIndex(buyItemId == Constants::COIN ? kGoldPage : kDiamondPage);
}

void PanelRMBTips::BtnGetCur() {
    PlayClickSound();
    // The missing item is copied into the callback, because the panel may be closed or opened for
    // another item before the video ends.
    VideoPlayerManager::PlayVideoAds(kVideo, [missingItem = buyItemId] { PayForVideo(missingItem); });
}
