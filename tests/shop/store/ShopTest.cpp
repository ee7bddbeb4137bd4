/*
 * Drives the shop panel as a player would, by taps and the back key, and checks which page, prices
 * and packs it shows and what a purchase leaves in the purse. A test starts the game with its
 * settings first, then sets item counts or videos already watched, and only then opens the shop
 * through a button of the tank hub. Expectations read the shown texts as well as the item and
 * video counts behind them, so a wrong label and a wrong grant both fail. Where a video's answer
 * has to arrive late or twice, the test holds the host's call and answers it itself.
 */
#include "engine/platform/Java.h"
#include "host/LocalHost.h"
#include "services/ads/VideoPlayerManager.h"
#include "services/pay/PaymentConfig.h"
#include "shop/gifts/PanelGiftRole1CJ.h"
#include "shop/gifts/PanelGiftXunKai.h"
#include "shop/prompts/PanelRMBTips.h"
#include "shop/rewards/ItemRewardWindow.h"
#include "shop/store/GiftScrollView.h"
#include "shop/store/PanelGameShop.h"
#include "state/items/LItemManager.h"
#include "tests/menus/hubs/HubTest.h"

namespace {

class ShopTest : public HubTest {
protected:
    static constexpr auto kWithVideos = R"({"online": true})";

    // The button decides the first page: "TopBar/Coins" leads to the Gold page and
    // "TopBar/Diamonds" to the Diamond page. It goes through the hub again at each call, so a test
    // can call it repeatedly.
    void OpenShopWith(const char* button) {
        OpenHub(kTank, 0);
        Tap(button);
    }

    static bool IsPageShown(const char* page) { return Shown("Board/" + std::string(page)) != nullptr; }

    /// Whether a shown text, such as a toast, reads so.
    static bool ShowsText(const std::string& words) {
        // The words must match the whole text, and texts whose owner is hidden do not count.
        const auto reads = [&](const Ref<Text>& text) { return text->Owner().IsShown() && text->text == words; };
        return std::ranges::any_of(UiMgr::self->uiCanvas->GetAllInChildren<Text>(), reads);
    }
};

TEST_F(ShopTest, OpensOnThePageOfItsCounterAndTurnsPagesByTabs) {
    Start();
    OpenShopWith("TopBar/Diamonds");
    EXPECT_TRUE(IsPageShown("Diamond"));
    EXPECT_FALSE(IsPageShown("Gold"));
    ExpectAllInReach(PanelGameShop::self->Owner());
    Tap("Tabs/Gift");
    EXPECT_TRUE(IsPageShown("Gift"));
    EXPECT_TRUE(Shown("Tabs/Gift/Chosen"));
    EXPECT_FALSE(Shown("Tabs/Diamond/Chosen"));
    Tap("TopBar/Coins");  // the shop's own, which lies over the hub's
    EXPECT_TRUE(IsPageShown("Gold"));
    EXPECT_FALSE(IsPageShown("Gift"));
}

TEST_F(ShopTest, NoButtonIsCoveredOrCutOffOnAnyScreenShape) {
    Start(kWithVideos);
    for (const char* size : {"1024x768", "1280x720", "1680x720"}) {
        // The size is set before the hub and the shop are opened, so each round opens them in its
        // own shape: 4:3, 16:9 and then a wide 21:9.
        Screen::SetMode(ScreenMode::Parse(size));
        OpenShopWith("TopBar/Coins");
        for (const char* tab : {"Tabs/Gold", "Tabs/Diamond", "Tabs/Gift"}) {
            Tap(tab);
            ExpectAllInReach(PanelGameShop::self->Owner());
        }
    }
}

TEST_F(ShopTest, TheBackKeyClosesItQuietlyAndTheBackButtonSaysFromWhere) {
    Start();
    OpenHub(kTank, 0);
    // Taken with the hub open and the shop not yet, so both ways of closing must bring the count
    // back to it; a higher count would mean that the shop left a back action behind.
    const int backActions = UiMgr::self->PanelAction.Count();
    Tap("TopBar/Coins");
    PressBackKey();
    EXPECT_FALSE(PanelGameShop::bePanelActive());
    // This has to be checked before the back button is tapped below, since that tap logs the very
    // line that must be absent here.
    EXPECT_FALSE(LogContains("__返回按钮__阿朵坦克选择界面"));
    EXPECT_EQ(UiMgr::self->PanelAction.Count(), backActions);

    Tap("TopBar/Coins");
    Tap("TopBar/Back");
    EXPECT_FALSE(PanelGameShop::bePanelActive());
    EXPECT_TRUE(LogContains("__返回按钮__阿朵坦克选择界面"));
    EXPECT_EQ(UiMgr::self->PanelAction.Count(), backActions);
    EXPECT_TRUE(PanelSelectTank::bePanelActive());
}

TEST_F(ShopTest, WithoutVideosTheFreeRowsAreHidden) {
    Start(kNoVideos);
    OpenShopWith("TopBar/Diamonds");
    EXPECT_FALSE(Shown("Diamond0"));
    EXPECT_TRUE(Shown("Diamond1/Buy"));
    Tap("Tabs/Gift");
    // Makes sure that slot 1 holds the pack paid for with videos, so that its being hidden below
    // says something about videos.
    EXPECT_EQ(GiftScrollView::buyItemIds[1], ItemID::Gift_WD);
    EXPECT_FALSE(Shown("Slot1"));
    EXPECT_TRUE(Shown("Slot2/Buy"));
}

TEST_F(ShopTest, ThePlanePackComesWithTheLastVideoNeeded) {
    Start(kWithVideos);
    OpenShopWith("TopBar/Coins");
    Tap("Tabs/Gift");
    EXPECT_EQ(TextOf("Slot1/Title/Name"), "无敌阿墨变身礼包");
    // The price of this pack is the number of videos still to watch, so it falls by one with each:
    // 8, then 7 after the tap.
    EXPECT_EQ(TextOf("Slot1/Buy/Price"), "8");
    Tap("Slot1/Buy");
    EXPECT_EQ(TextOf("Slot1/Buy/Price"), "7");
    EXPECT_FALSE(ShowsText("恭喜获得无敌阿墨礼包"));

    // One video was watched by the tap and six are counted here directly, which leaves 8 - 1 - 6 =
    // 1.
    for (int i = 0; i < 6; ++i) {
        VideoPlayerManager::self->AddCurPosCount(VideoPosition::无敌阿墨礼包);
    }
    // The count was raised without the panel's buttons, so the page is left and opened again
    // before its price is read.
    Tap("Tabs/Gold");
    Tap("Tabs/Gift");
    EXPECT_EQ(TextOf("Slot1/Buy/Price"), "1");
    // Only a short wait, so that the toast is looked for soon after the tap.
    Tap("Slot1/Buy", 0.3f);
    EXPECT_TRUE(ShowsText("恭喜获得无敌阿墨礼包"));
    EXPECT_EQ(VideoPlayerManager::self->GetCurPosLeftCount(VideoPosition::无敌阿墨礼包), 0);
}

TEST_F(ShopTest, ThePlanePacksLastVideoGrantsItOnceEvenWhenTheShopIsGone) {
    Start(kWithVideos);
    // Seven of the eight videos are behind the player, so the next success is the one that grants
    // the pack.
    for (int i = 0; i < 7; ++i) {
        VideoPlayerManager::self->AddCurPosCount(VideoPosition::无敌阿墨礼包);
    }
    OpenShopWith("TopBar/Coins");
    Tap("Tabs/Gift");
    std::string receiver;
    // Argument 1 of the call names the object that the host answers to; it is kept so that the
    // test can send the answers itself.
    Java::Listen([&](const JavaCall& call) {
        if (call.method == "ShowWithCallbackName") {
            receiver = LocalHost::Argument<std::string>(call, 1);
        }
    });
    // Keeps the host from answering on its own, which would finish the video before the shop is
    // destroyed.
    Java::Hold("ShowWithCallbackName");
    Tap("Slot1/Buy", 0);
    PanelGameShop::self->Owner().Destroy();
    RunFrames(1);
    // Without a receiver the answers below would go nowhere, so the test stops here.
    ASSERT_FALSE(receiver.empty());
    Java::Send(receiver, "OnSuccess", "1");
    // The same success again: the counts of 1 below show that the second answer grants nothing
    // more.
    Java::Send(receiver, "OnSuccess", "1");
    RunFrames(2);
    Java::Hold("ShowWithCallbackName", false);
    // The listener refers to the local receiver, so it must be gone before this test returns.
    Java::Listen({});

    EXPECT_TRUE(ShowsText("恭喜获得无敌阿墨礼包"));
    for (const int plane : {ItemID::Role2_P, ItemID::Role3_P, ItemID::Role4_P, ItemID::Role5_P, ItemID::Gift_WD}) {
        EXPECT_EQ(ItemCount(plane), 1) << plane;
    }
    EXPECT_EQ(VideoPlayerManager::self->GetCurPosLeftCount(VideoPosition::无敌阿墨礼包), 0);
}

// Packs still for sale come first in their order, bought ones last; each slot sells the pack it shows, at its price.
TEST_F(ShopTest, BoughtPacksMoveToTheBackAndEachSlotSellsWhatItShows) {
    Start(kWithVideos);
    // Prices and names come from the game's own tables, so the test follows them when they change.
    // The pack must have an entry, as the result is dereferenced at once.
    const auto price = [](int pack) {
        return PaymentConfig::GetPayConfigItem(pack, 1, DealPayReason::购买, true)->priceInDiamond;
    };
    const auto name = [](int pack) { return LItemManager::Instance().GetItem(pack)->name; };
    PanelGiftRole1CJ::BuyBack(true);
    // Exactly one crossover pack's worth, so buying it must leave 0.
    SetItemCount(kDiamonds, price(ItemID::Gift_XunKai));
    OpenShopWith("TopBar/Coins");
    Tap("Tabs/Gift");
    // The order is tank, plane, crossover; with the tank pack bought it becomes plane, crossover,
    // tank.
    EXPECT_EQ(TextOf("Slot0/Title/Name"), name(ItemID::Gift_WD));
    EXPECT_EQ(TextOf("Slot1/Title/Name"), name(ItemID::Gift_XunKai));
    EXPECT_EQ(TextOf("Slot1/Buy/Price"), std::to_string(price(ItemID::Gift_XunKai)));
    EXPECT_EQ(TextOf("Slot2/Title/Name"), name(ItemID::Gift_CJ));
    EXPECT_TRUE(Shown("Slot2/Owned"));
    EXPECT_FALSE(Shown("Slot2/Buy"));

    Tap("Slot1/Buy");
    EXPECT_EQ(ItemCount(kDiamonds), 0);
    EXPECT_TRUE(PanelGiftXunKai::CheckBuy());
    // Both bought: the tank pack, first in order, keeps the last slot, and the crossover pack comes before it.
    EXPECT_EQ(TextOf("Slot0/Title/Name"), name(ItemID::Gift_WD));
    EXPECT_EQ(TextOf("Slot1/Title/Name"), name(ItemID::Gift_XunKai));
    EXPECT_EQ(TextOf("Slot2/Title/Name"), name(ItemID::Gift_CJ));
    EXPECT_TRUE(Shown("Slot1/Owned"));
    EXPECT_TRUE(Shown("Slot2/Owned"));
}

TEST_F(ShopTest, TooFewDiamondsLeadToThePromptOrToTheSpecialOffer) {
    Start(kWithVideos);
    // One diamond short of the row's price of 10.
    SetItemCount(kDiamonds, 9);
    OpenShopWith("TopBar/Coins");
    Tap("Gold0/Buy");
    EXPECT_TRUE(PanelRMBTips::bePanelActive());
    EXPECT_EQ(TextOf("Card/Question"), "您的钻石不足，是否到商城购买");
    EXPECT_EQ(ItemCount(kDiamonds), 9);
    EXPECT_EQ(ItemCount(kCoins), 0);
    // Closes the prompt, so that the row under it can be tapped again.
    PressBackKey();

    // A special user is offered the big heap of diamonds; once it is bought, the row is bought with them.
    Data::self->isSimulateSpecialUser = true;
    Tap("Gold0/Buy");
    EXPECT_FALSE(PanelRMBTips::bePanelActive());
    EXPECT_TRUE(HasOpened("PanelGiftNoNormal"));
    EXPECT_EQ(ItemCount(kDiamonds), 9);
    Tap("Buy", 3);
    // The offer adds 180 to the 9 diamonds and the row then takes its 10, which leaves 179.
    EXPECT_EQ(ItemCount(kDiamonds), 9 + 180 - 10);
    EXPECT_EQ(ItemCount(kCoins), 1000);
    EXPECT_TRUE(UiMgr::self->IsPanelOpen(ItemRewardWindow::PanelName));
    Tap("Close");  // the window's, which lies over all

    // The gift page knows no special users.
    SetItemCount(kDiamonds, 9);
    Tap("Tabs/Gift");
    // The special user is still switched on here, yet the prompt opens as it does for others.
    Tap("Slot0/Buy");
    EXPECT_TRUE(PanelRMBTips::bePanelActive());
    EXPECT_EQ(ItemCount(kDiamonds), 9);
}

}  // namespace
