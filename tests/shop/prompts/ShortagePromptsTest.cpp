#include "shop/prompts/PanelHeartTips.h"
#include "shop/prompts/PanelRMBTips.h"
#include "tests/menus/hubs/HubTest.h"

namespace {

using ShortagePromptsTest = HubTest;

TEST_F(ShortagePromptsTest, EnergyIsFilledOnlyForItsWholePrice) {
    Start();
    const int backActions = UiMgr::self->PanelAction.Count();
    SetItemCount(ItemID::Physical, 2);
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

TEST_F(ShortagePromptsTest, AVideoPaysWhatIsMissingAndLeavesThePromptOpen) {
    Start(R"({"online": true})");
    struct Case {
        int missing;
        int coins;
        int diamonds;
    };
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
