/*
 * Pairs each set of row widgets with the data row of the same index, writes amounts and prices,
 * and sorts a press into one of three ways to get diamonds: a video, a special offer or a charge.
 * Filling and buying share only diamondBuyDatas, so a press looks its row up again by index.
 */
#include "shop/store/DiamondScrollView.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "framework/ui/UiMgr.h"
#include "framework/widgets/SpriteNumber.h"
#include "services/ads/VideoPlayerManager.h"
#include "services/pay/Payment.h"
#include "services/pay/PaymentConfig.h"
#include "shop/store/ShopGrants.h"
#include "state/SpecialUser.h"
#include "state/items/LItemManager.h"

REGISTER(DiamondBuyData, ShopRowData);
RECORD(DiamondScrollView::ShowCompentTF, FIELDS(buyNumTF, getNumTF, costNumTX));
REGISTER(DiamondScrollView, ShopPage, FIELDS(showTF, diamondBuyDatas), CALLS(showDiamondBuyDatas, BtnBuy));

namespace {

constexpr VideoPosition kVideo = VideoPosition::商城免费钻石;
constexpr int kVideoDiamonds = 10;
constexpr int kVideoRow = 0;
constexpr int kDiamondsBought = 1;  // what a purchase in money is for

void WatchForDiamonds() {
    VideoPlayerManager::PlayVideoAds(kVideo, [] {
        LItemManager::Instance().AddItem(Constants::DIAMOND, kVideoDiamonds);
        // The toast spells out the 10 itself, so it must be changed along with kVideoDiamonds.
        UiMgr::Toast("观看视频成功获取10钻石");
        ShopGrants::ShowGot(Constants::DIAMOND, kVideoDiamonds);
    });
}

}  // namespace

void DiamondScrollView::showDiamondBuyDatas() {
    const int rows = std::min(showTF.Count(), diamondBuyDatas.Count());
    // With no rows there is no button to look up. The button's parent is switched, so more than
    // the button goes when no video is ready.
    if (rows > kVideoRow) {
        btnBuyTF[kVideoRow]->Parent()->SetActive(VideoPlayerManager::self->IsHaveVideo(kVideo));
    }
    for (int i = 0; i < rows; ++i) {
        const ShowCompentTF& widgets = showTF[i];
        const LPayItem* option = PaymentConfig::GetPayConfigItem(static_cast<int>(diamondBuyDatas[i].buyItemEnum), 1,
                                                                 DealPayReason::购买, true);
        if (widgets.buyNumTF) {
            widgets.buyNumTF->setNumber(diamondBuyDatas[i].buyNum);
        }
        if (widgets.getNumTF) {
            widgets.getNumTF->Owner().Hide();
        }
        // Without an option the price widget keeps the number it already has.
        if (option && widgets.costNumTX) {
            widgets.costNumTX->setNumber(option->priceInRMB);
        }
    }
    HideRowsFrom(rows);
}

void DiamondScrollView::BtnBuy(int index) {
    const DiamondBuyData& row = diamondBuyDatas[index];
    const int pack = static_cast<int>(row.buyItemEnum);
    if (row.costType == PayTypeEnum::视频免费) {
        WatchForDiamonds();
    } else if (IsSpecialUser()) {
        ShopGrants::OfferSpecialPack(pack);
    } else {
        // The callback only shows the reward; unlike the video path, this one adds no diamonds
        // itself.
        Payment::GetInstance().CallBuyItemCharge(pack, ShopGrants::ShowWhenPaid(Constants::DIAMOND, row.buyNum),
                                                 kDiamondsBought, 1, LPayReason::购买物品, false);
    }
}
