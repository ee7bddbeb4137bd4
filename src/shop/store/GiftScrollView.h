#pragma once

#include <array>

#include "engine/render/sprites/Sprite.h"
#include "services/pay/LPayItem.h"
#include "shop/store/ShopPage.h"

class Image;
class Text;

/// The gift page: the tank pack and the crossover pack for diamonds, the plane pack for videos. Offers are numbered by
/// their place in `buyItemIds`, slots by their place on the page; bought offers move to the back.
class GiftScrollView : public ShopPage {
public:
    static constexpr int kSlots = 3;
    static constexpr std::array<int, kSlots> buyItemIds{45, 46, 62};

    List<Sprite> itemImgSprs;  // by offer
    List<Sprite> pirceIconSp;  // the video, then the diamond
    // By slot
    List<Ref<Image>> itemImgs;
    List<Ref<Object>> alreadyBuyTF;
    List<Ref<Text>> priceNumTxt;
    List<Ref<Image>> priceIcon;
    List<Ref<Object>> columns;
    List<Ref<Text>> nameTxt;

    /// By slot: the offer shown there, and 1 if it is bought.
    std::array<std::array<int, 2>, kSlots> curSdkId{};
    List<LPayItem> payItems;  // by offer

    void ShowDetials();
    void ShowColumns();

    /// Opens an offer's own panel, which refreshes this page when it is bought.
    void ShowGift(int itemId);

    void BtnBuy(int index) override;

private:
    void OnCreate() override;
    void OnShown() override { ShowDetials(); }
    Ref<Object> RowOf(int index) const override { return columns[index]; }

    void ShowOffer(int slot, int offer, bool isBought);
    void ShowForSale(int slot, int offer);
    void BuyWithVideos();
    void BuyWithDiamonds(int itemId);
    std::function<void()> Refresh();
};
