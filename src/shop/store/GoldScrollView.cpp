/*
 * Fills the rows from goldBuyDatas and sells them in two ways that part at costType. RMB rows take
 * their price from the payment configuration and go through Payment; the others carry their price
 * in costNum and are settled here at once from the player's items. When those fall short, the
 * player is led to an offer or a prompt instead.
 */
#include "shop/store/GoldScrollView.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "framework/widgets/SpriteNumber.h"
#include "services/pay/Payment.h"
#include "services/pay/PaymentConfig.h"
#include "shop/prompts/PanelRMBTips.h"
#include "shop/store/ShopGrants.h"
#include "state/SpecialUser.h"
#include "state/items/LItemManager.h"

REGISTER(GoldBuyData, ShopRowData);
RECORD(GoldScrollView::ShowCompentTF, FIELDS(buyNumTF, getNumTF, costType, costNumSprite, costNumTX));
REGISTER(GoldScrollView, ShopPage, FIELDS(showTF, goldBuyDatas), CALLS(showGoldBuyDatas, BtnBuy));

namespace {

constexpr int kCoinsBought = 2;  // what a purchase in money is for
constexpr int kPackForShortage = ItemID::Diamond_180;

/// Pays for a row in diamonds, coins or fragments, and adds its coins. False, and nothing spent, if too few.
bool SpendFor(const GoldBuyData& row) {
    const LogData reason = LogData::Get(LPayReason::购买物品, static_cast<int>(row.buyItemEnum), 1);
    // UseItem both checks and takes the price, so the coins may be added only after it has
    // returned true.
    if (!LItemManager::Instance().UseItem(ItemID::GetPayTypeItemId(row.costType), row.costNum, reason)) {
        return false;
    }
    LItemManager::Instance().AddItem(Constants::COIN, row.buyNum);
    ShopGrants::ShowGot(Constants::COIN, row.buyNum);
    return true;
}

void BuyForMoney(const GoldBuyData& row) {
    const int pack = static_cast<int>(row.buyItemEnum);
    if (IsSpecialUser()) {
        ShopGrants::OfferSpecialPack(pack);
        return;
    }
    // The callback only shows the coins; unlike SpendFor, this path adds none itself.
    Payment::GetInstance().CallBuyItemCharge(pack, ShopGrants::ShowWhenPaid(Constants::COIN, row.buyNum), kCoinsBought,
                                             1, LPayReason::购买物品, false);
}

}  // namespace

void GoldScrollView::showGoldBuyDatas() {
    // With 6 sets of widgets and 4 data rows, rows 0 to 3 are filled and HideRowsFrom gets 4.
    const int rows = std::min(showTF.Count(), goldBuyDatas.Count());
    for (int i = 0; i < rows; ++i) {
        const ShowCompentTF& widgets = showTF[i];
        const GoldBuyData& row = goldBuyDatas[i];
        if (widgets.getNumTF) {
            widgets.getNumTF->Owner().Hide();
        }
        if (widgets.buyNumTF) {
            widgets.buyNumTF->setNumber(row.buyNum);
        }
        if (row.costType == PayTypeEnum::RMB) {
            const LPayItem* option =
                PaymentConfig::GetPayConfigItem(static_cast<int>(row.buyItemEnum), 1, DealPayReason::购买, true);
            if (option && widgets.costNumSprite) {
                widgets.costNumSprite->setNumber(option->priceInRMB);
            }
        } else if (widgets.costNumTX) {
            widgets.costNumTX->SetText(std::to_string(row.costNum));
        }
    }
    HideRowsFrom(rows);
}

void GoldScrollView::BtnBuy(int index) {
    // Copied, since the callback below keeps the row and may run after this call has returned.
    const GoldBuyData row = goldBuyDatas[index];
    if (row.costType == PayTypeEnum::RMB) {
        BuyForMoney(row);
        return;
    }
    if (SpendFor(row)) {
        return;
    }
    // Reached only when nothing was spent. A special user gets an offer and a second try; others
    // get the prompt and must press again.
    if (IsSpecialUser()) {
        // Once the offer is bought, the row is tried once more.
        ShopGrants::OfferSpecialPack(kPackForShortage, [row] { SpendFor(row); });
    } else {
        PanelRMBTips::OpenPanel(Constants::DIAMOND, false);
    }
}
