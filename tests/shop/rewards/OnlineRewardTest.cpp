/*
 * Takes and closes the daily gift in an offline game and reads the result from coins, toasts and
 * the panels that open next. The fixture sets the calendar before the game starts and empties the
 * coins, so the coin counts are totals of the gifts alone.
 */
#include "shop/rewards/PanelOnlineReward.h"
#include "shop/rewards/PanelSevenLogin.h"
#include "tests/shop/rewards/RewardsTest.h"

namespace {

using testing::ElementsAre;

class OnlineRewardTest : public RewardsTest {
protected:
    OnlineRewardTest() {
        SetDay(2027, 1, 10);
        Start(R"({"online": false, "host": {"simCard": "CU", "returns": {"getVideoPosInfo": ""}}})");
        SetItemCount(kCoins, 0);
    }

    void Take() {
        PanelOnlineReward::OpenPanel();
        RunSeconds(kSettleSeconds);
        Press("Card/Take");
        EXPECT_FALSE(PanelOnlineReward::bePanelActive());
    }
};

TEST_F(OnlineRewardTest, TheGiftComesOnceADayOfTheYear) {
    struct Day {
        int year, month, day;
        bool isRestart;
        int coins;
        std::string toast;
    };
    // Coins are a running total at 100 a gift, so a refused day repeats the figure before it. 1
    // January 2029 is refused because the last gift was taken on 1 January 2028, and both are day
    // 1 of their year.
    const Day days[] = {{2027, 1, 10, false, 100, "领取成功"},      {2027, 1, 10, false, 100, "今日奖励已领取"},
                        {2027, 1, 10, true, 100, "今日奖励已领取"}, {2027, 1, 11, false, 200, "领取成功"},
                        {2027, 12, 31, false, 300, "领取成功"},     {2028, 1, 1, true, 400, "领取成功"},
                        {2029, 1, 1, false, 400, "今日奖励已领取"}};
    for (const Day& day : days) {
        SCOPED_TRACE(fmt::format("{}-{}-{}", day.year, day.month, day.day));
        SetDay(day.year, day.month, day.day);
        if (day.isRestart) {
            Reboot();
        }
        // Drops toasts left from the restart or the row before, so the check below sees this row's
        // alone.
        TakeToasts();
        Take();
        EXPECT_EQ(ItemCount(kCoins), day.coins);
        EXPECT_THAT(TakeToasts(), ElementsAre(day.toast));
        CloseAllPanels();
    }
}

TEST_F(OnlineRewardTest, ClosingLeadsToTheSignInWhenAClaimIsDueAndLeavesTheBackKeyAlone) {
    const int backActions = UiMgr::self->PanelAction.Count();
    PanelOnlineReward::OpenPanel();
    RunSeconds(kSettleSeconds);
    EXPECT_EQ(UiMgr::self->PanelAction.Count(), backActions);
    Tap("Card/Close");
    EXPECT_EQ(ItemCount(kCoins), 0);
    EXPECT_TRUE(PanelSevenLogin::bePanelActive());
    CloseAllPanels();

    // With seven claims made no sign-in is due, and the same close leads to the other panel.
    PanelSevenLogin::saveGetLoginRewardNum = 7;
    PanelOnlineReward::OpenPanel();
    RunSeconds(kSettleSeconds);
    Tap("Card/Close");
    EXPECT_FALSE(PanelSevenLogin::bePanelActive());
    EXPECT_TRUE(HasOpened("PanelBanHao"));
}

}  // namespace
