/*
 * These tests drive the prompts that come up when the player is short of something, and check
 * balances before and after each tap. The energy prompt sells a fill up to five points at 10
 * diamonds a point, and its price follows the current energy. The other prompt pays out for a
 * watched video or leads on to the shop. Balances are set before a prompt opens, and time is run
 * on so that it settles before it is tapped.
 */
#include "engine/platform/DateTime.h"
#include "framework/widgets/SpriteNumber.h"
#include "shop/prompts/PanelHeartTips.h"
#include "shop/prompts/PanelRMBTips.h"
#include "tests/menus/hubs/HubTest.h"

namespace {

using ShortagePromptsTest = HubTest;

TEST_F(ShortagePromptsTest, EnergyIsFilledOnlyForItsWholePrice) {
    Start();
    const int backActions = UiMgr::self->PanelAction.Count();
    SetItemCount(ItemID::Physical, 2);
    // Two points leave three missing, priced at 30, so 29 diamonds are one too few and nothing may
    // change.
    SetItemCount(kDiamonds, 29);
    PanelHeartTips::OpenPanel();
    RunSeconds(kSettleSeconds);
    Tap("Buy");
    EXPECT_EQ(TextOf("Question"), "您的钻石不足，是否到商城购买");
    EXPECT_FALSE(Shown("Choices/Video"));
    EXPECT_EQ(ItemCount(kDiamonds), 29);
    EXPECT_EQ(ItemCount(ItemID::Physical), 2);

    PressBackKey();
    SetItemCount(kDiamonds, 31);
    Tap("Buy");
    EXPECT_EQ(ItemCount(kDiamonds), 1);
    EXPECT_EQ(ItemCount(ItemID::Physical), 5);
    EXPECT_EQ(UiMgr::self->PanelAction.Count(), backActions);
}

// A point that comes by itself while the prompt is up lowers the offer, so that the fill stops at the cap and costs
// only what was missing.
TEST_F(ShortagePromptsTest, AnEnergyPointThatComesWhileThePromptIsUpLowersItsOffer) {
    Start();
    WallClock::Set(DateTime(2027, 3, 5, 10, 0, 0));
    SetItemCount(ItemID::Physical, 2);
    SetItemCount(kDiamonds, 100);
    RunSeconds(2);
    PanelHeartTips::OpenPanel();
    RunSeconds(kSettleSeconds);
    EXPECT_EQ(PanelHeartTips::self->costDiamondNums->nums, 30);

    // Five minutes and one second bring one point, 2 to 3, so two are missing and 100 - 20 leaves
    // 80.
    WallClock::Set(DateTime(2027, 3, 5, 10, 5, 1));
    RunSeconds(kSettleSeconds);
    EXPECT_EQ(ItemCount(ItemID::Physical), 3);
    EXPECT_EQ(PanelHeartTips::self->costDiamondNums->nums, 20);
    Tap("Buy");
    EXPECT_EQ(ItemCount(ItemID::Physical), 5);
    EXPECT_EQ(ItemCount(kDiamonds), 80);
}

TEST_F(ShortagePromptsTest, AVideoPaysWhatIsMissingAndLeavesThePromptOpen) {
    Start(R"({"online": true})");
    struct Case {
        int missing;
        int coins;
        int diamonds;
    };
    // Asking for Coin_30000 pays the same 3000 coins as asking for coins.
    for (const Case& row : {Case{kCoins, 3000, 0}, Case{kDiamonds, 0, 10}, Case{ItemID::Coin_30000, 3000, 0}}) {
        SetItemCount(kCoins, 0);
        SetItemCount(kDiamonds, 0);
        PanelRMBTips::OpenPanel(row.missing, false);
        RunSeconds(kSettleSeconds);
        ExpectAllInReach(PanelRMBTips::self->Owner());
        Tap("Choices/Video", 3);
        EXPECT_EQ(ItemCount(kCoins), row.coins);
        EXPECT_EQ(ItemCount(kDiamonds), row.diamonds);
        EXPECT_TRUE(PanelRMBTips::bePanelActive());
    }
    Tap("Buy");
    EXPECT_FALSE(PanelRMBTips::bePanelActive());
    EXPECT_TRUE(HasOpened("PanelGameShop"));
}

}  // namespace
