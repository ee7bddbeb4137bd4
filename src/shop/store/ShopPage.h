#pragma once

#include "engine/scene/Component.h"
#include "state/items/ItemID.h"

/// What a row of the gold or the diamond page sells, and for what.
struct ShopRowData {
    int buyNum = 0;  // the coins or diamonds received
    PayTypeEnum costType = PayTypeEnum::RMB;
    ItemEnum buyItemEnum = ItemEnum::NONE;  // the pack bought for money, and the item the spend is logged for
    int costNum = 0;                        // the price, unless it is in money
};

/// One page of the shop: a row of offers, each bought through its own button.
class ShopPage : public Component {
public:
    List<Ref<Object>> btnBuyTF;  // one per row

    /// Buys the first row whose button this is.
    void OnButtonClick(Object& button);

    virtual void BtnBuy(int index) = 0;

protected:
    /// Before the rows come in: the first time the page is shown, and then each time.
    virtual void OnFirstShown() {}
    virtual void OnShown() {}

    /// What comes in for a row: by default the card that holds its button.
    virtual Ref<Object> RowOf(int index) const { return btnBuyTF[index]->Parent(); }

    /// Hides the rows from `count` on.
    void HideRowsFrom(int count) const;

    void OnCreate() override;

private:
    friend struct Registration<ShopPage>;

    void OnEnable() override;

    void PlayEntrance() const;

    bool isFilled = false;
};
