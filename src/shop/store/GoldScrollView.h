#pragma once

#include "shop/store/ShopPage.h"
#include "state/items/ItemID.h"

class SpriteNumber;
class Text;

/// One row of the gold page: coins. All of it is set on the shop's template.
struct GoldBuyData : ShopRowData {};

/// The gold page: coins for diamonds, or packs of them for money.
class GoldScrollView : public ShopPage {
public:
    /// The widgets of one row. A row may lack those it never shows.
    struct ShowCompentTF {
        Ref<SpriteNumber> buyNumTF;
        Ref<Text> getNumTF;  // always hidden
        PayTypeEnum costType = PayTypeEnum::NONE;
        Ref<SpriteNumber> costNumSprite;  // a price in money
        Ref<Text> costNumTX;              // a price in diamonds or coins
    };

    List<ShowCompentTF> showTF;
    List<GoldBuyData> goldBuyDatas;

    /// Fills the rows, the first time the page is shown.
    void showGoldBuyDatas();

    void BtnBuy(int index) override;

private:
    void OnFirstShown() override { showGoldBuyDatas(); }
};
