#pragma once

#include "shop/store/ShopPage.h"
#include "state/items/ItemID.h"

class SpriteNumber;
class Text;

/// One row of the diamond page: diamonds. All of it is set on the shop's template.
struct DiamondBuyData : ShopRowData {};

/// The diamond page: packs of diamonds for money, and a few for a video in the first row.
class DiamondScrollView : public ShopPage {
public:
    /// The widgets of one row. A row may lack those it never shows.
    struct ShowCompentTF {
        Ref<SpriteNumber> buyNumTF;
        Ref<Text> getNumTF;  // always hidden
        Ref<SpriteNumber> costNumTX;
    };

    List<ShowCompentTF> showTF;
    List<DiamondBuyData> diamondBuyDatas;

    /// Fills the rows, the first time the page is shown. So the video row stays as it was found then.
    void showDiamondBuyDatas();

    void BtnBuy(int index) override;

private:
    void OnFirstShown() override { showDiamondBuyDatas(); }
};
