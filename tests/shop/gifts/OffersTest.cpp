/*
 * Opens offers by item number and checks what is shown, what is paid and what is added. The offer
 * panel turns the number it is asked for into the pack it sells, which the first test reads back
 * from the open panel; the highest-level offer also depends on the role passed with it. The video
 * gift has a panel of its own and pays when the video's answer arrives, whether or not that panel
 * is still open.
 */
#include "shop/gifts/PanelGiftNoNormal.h"
#include "state/storage/SaveDataManager.h"
#include "tests/shop/gifts/GiftTest.h"

namespace {

using OffersTest = GiftTest;

TEST_F(OffersTest, AShortageNamedByItsCurrencyShowsTheLargerPackAndBuysItThroughItsRewards) {
    Start();
    struct Case {
        int asked;
        int shown;
        const char* text;
        const char* picture;
        int currency;
        int gained;
    };
    // Asked for a currency, 2 or 1, the panel offers that currency's larger pack, 51 or 53. A pack
    // asked for by its own number, 50 or 52, is shown as it is.
    const Case cases[] = {
        {2, 51, "花费十八元购买金币150000", "Shows/ManyCoins", kCoins, 150000},
        {1, 53, "花费十二元购买钻石180", "Shows/ManyDiamonds", kDiamonds, 180},
        {50, 50, "花费六元购买金币30000", "Shows/Coins", kCoins, 30000},
        {52, 52, "花费二元购买钻石20", "Shows/Diamonds", kDiamonds, 20},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.asked);
        // Starting from nothing, the count after the purchase is exactly what the pack gave.
        SetItemCount(row.currency, 0);
        int successes = 0;
        PanelGiftNoNormal::OpenPanel(row.asked, kTank, 0, [&] { ++successes; });
        RunSeconds(kSettleSeconds);
        EXPECT_EQ(PanelGiftNoNormal::self->itemId, row.shown);
        EXPECT_EQ(TextOf("Offer"), row.text);
        EXPECT_TRUE(Shown(row.picture));
        // Looks at a picture that belongs to another pack, so a panel that shows all of its
        // pictures at once fails.
        EXPECT_FALSE(Shown(row.shown == 51 ? "Shows/Coins" : "Shows/ManyCoins"));
        Tap("Buy", 3);
        EXPECT_EQ(ItemCount(row.currency), row.gained);
        EXPECT_EQ(successes, 1);
        EXPECT_FALSE(PanelGiftNoNormal::bePanelActive());
    }
}

TEST_F(OffersTest, TheHighestLevelOfferRaisesTheRoleItNamesForItsDiamonds) {
    Start();
    // One short of the price of 150.
    SetItemCount(kDiamonds, 149);
    PanelGiftNoNormal::OpenPanel(ItemID::MaxLevel, kPlane, 0, {});
    RunSeconds(kSettleSeconds);
    EXPECT_EQ(TextOf("Offer"), "花费十元购买当前角色一键满级");
    Tap("Buy");
    EXPECT_EQ(ItemCount(kDiamonds), 149);
    EXPECT_TRUE(PanelGiftNoNormal::bePanelActive());
    EXPECT_TRUE(HasOpened("PanelRMBTips"));
    // Closes the shortage panel, so that the second tap reaches the offer under it.
    PressBackKey();

    SetItemCount(kDiamonds, 150);
    // The offer was opened for plane 0. The tank of the same number must keep its level, or the
    // offer raised the wrong role type.
    const int tankLevel = GameDataSave::GetLevel(kTank, 0);
    Tap("Buy");
    EXPECT_EQ(ItemCount(kDiamonds), 0);
    EXPECT_GT(GameDataSave::GetLevel(kPlane, 0), 1);
    EXPECT_EQ(GameDataSave::GetLevel(kTank, 0), tankLevel);
    EXPECT_FALSE(PanelGiftNoNormal::bePanelActive());
}

TEST_F(OffersTest, TheVideoGiftPaysOnceForItsVideoAndCannotBeClosedAtOnce) {
    Start(R"({"online": true})");
    UiMgr::self->OpenPanel("PanelVideoGift");
    // Only two frames after opening, when the back key is still refused.
    RunFrames(2);
    EXPECT_EQ(TextOf("Goods/Coins/Count"), "X2000");
    PressBackKey();
    EXPECT_TRUE(UiMgr::self->IsPanelOpen("PanelVideoGift"));
    Tap("Get", 0);
    // Stops as soon as the panel closes, so that the toast is looked for before it can fade.
    RunUntil([] { return !IsOpen("PanelVideoGift"); });
    EXPECT_TRUE(Toasted("观看视频成功获得金币2000钻石20"));
    EXPECT_EQ(ItemCount(kCoins), 2000);
    EXPECT_EQ(ItemCount(kDiamonds), 20);
    EXPECT_TRUE(SaveDataManager::ReadData<bool>("ISGETVIDEOGIFT"));
    EXPECT_FALSE(UiMgr::self->IsPanelOpen("PanelVideoGift"));
}

// The video ends after the player has closed the gift: it is still paid, and taken for the day.
TEST_F(OffersTest, TheVideoGiftPaysForAVideoThatEndsAfterItHasClosed) {
    StartWithHeldVideos();
    UiMgr::self->OpenPanel("PanelVideoGift");
    RunFrames(2);
    Tap("Get");
    PressBackKey();
    EXPECT_FALSE(IsOpen("PanelVideoGift"));
    // The panel is already closed, so the reward and the daily mark have to come from the answer
    // alone.
    FinishHeldVideo();
    EXPECT_EQ(ItemCount(kCoins), 2000);
    EXPECT_EQ(ItemCount(kDiamonds), 20);
    EXPECT_TRUE(SaveDataManager::ReadData<bool>("ISGETVIDEOGIFT"));
    EXPECT_FALSE(IsOpen("PanelVideoGift"));
    // No listener may be left behind on the panel event after the late answer.
    EXPECT_EQ(UiMgr::self->PanelAction.Count(), 0);
}

}  // namespace
