/*
 * Plays the seven-day sign-in through its panel and checks coins, diamonds, the tank of the
 * seventh day, toasts and the saved claim count. The fixture starts the game on a set date with
 * empty purses. Tests then either claim day by day or jump into a cycle by writing the panel's
 * static fields, which must happen before the panel is opened. VIP flags are static too, so a test
 * that sets one clears it at its end.
 */
#include "shop/rewards/PanelSevenLogin.h"
#include "shop/rewards/PanelVip.h"
#include "state/storage/LPlayerUtils.h"
#include "tests/shop/rewards/RewardsTest.h"

namespace {

using testing::ElementsAre;

constexpr int kRoboTank = 3;

class SevenLoginTest : public RewardsTest {
protected:
    SevenLoginTest() {
        // Four days before the end of the year, so that a full cycle of seven claims crosses into
        // the next one.
        SetDay(2027, 12, 28);
        Start();
        SetItemCount(kCoins, 0);
        SetItemCount(kDiamonds, 0);
    }

    void OpenSignIn() {
        PanelSevenLogin::OpenPanel();
        RunSeconds(kSettleSeconds);
    }

    /// Through the panel, which closes once the claim has been marked.
    void Claim(const std::string& button) {
        OpenSignIn();
        // The two seconds cover the mark on the claimed day and the panel closing itself, which
        // the next line relies on.
        Press("Buttons/" + button, 2);
        EXPECT_FALSE(PanelSevenLogin::bePanelActive());
    }

    // Puts the sign-in just before claim number claims + 1. Days of the year count from 1, so a
    // last claim day of 0 matches no date and today's claim stays open.
    static void SetCycle(int claims, bool isFirstCycleOver) {
        PanelSevenLogin::saveGetLoginRewardNum = claims;
        PanelSevenLogin::saveGetLoginRewardDay = 0;
        PanelSevenLogin::beGetFirstSevenDay = isFirstCycleOver;
        PanelSevenLogin::curRewardDayNum = claims + 1;
    }
};

TEST_F(SevenLoginTest, ACycleRunsAcrossTheYearsEndAndStartsAgainOnlyWhenTheGameDoes) {
    struct Day {
        int year, month, day;
        int coins, diamonds;  // in all, after the day's claim
    };
    // Totals grow by the day's reward: 2000 coins, 10 diamonds, 5000 coins, 20 diamonds, 10000
    // coins, 30 diamonds. The seventh day leaves both as they were, because it gives the tank.
    const Day days[] = {{2027, 12, 28, 2000, 0},  {2027, 12, 29, 2000, 10}, {2027, 12, 30, 7000, 10},
                        {2027, 12, 31, 7000, 30}, {2028, 1, 1, 17000, 30},  {2028, 1, 2, 17000, 60},
                        {2028, 1, 3, 17000, 60}};
    for (const Day& day : days) {
        SCOPED_TRACE(fmt::format("{}-{}-{}", day.year, day.month, day.day));
        SetDay(day.year, day.month, day.day);
        ASSERT_TRUE(PanelSevenLogin::IsClaimDue());
        Claim("Get");
        EXPECT_EQ(ItemCount(kCoins), day.coins);
        EXPECT_EQ(ItemCount(kDiamonds), day.diamonds);
        EXPECT_FALSE(PanelSevenLogin::showSevenLogin());
    }
    EXPECT_TRUE(GameDataSave::BeHas(kTank, kRoboTank));
    EXPECT_THAT(TakeToasts(), testing::Contains("恭喜获得金刚阿朵"));
    EXPECT_EQ(LPlayerUtils::GetInt("saveGetLoginRewardNum"), 7);

    // The cycle is over: no claim on a later day either, until the game starts again.
    SetDay(2028, 1, 4);
    EXPECT_FALSE(PanelSevenLogin::showSevenLogin());
    // The restart is what turns a finished cycle into a new one: the count goes from 7 back to 0
    // and the first cycle is marked as over.
    Reboot();
    EXPECT_TRUE(PanelSevenLogin::beGetFirstSevenDay);
    EXPECT_EQ(PanelSevenLogin::saveGetLoginRewardNum, 0);
    EXPECT_TRUE(PanelSevenLogin::showSevenLogin());
    EXPECT_TRUE(PanelSevenLogin::bePanelActive());
}

TEST_F(SevenLoginTest, DaysAreDaysOfTheYear) {
    SetDay(2027, 1, 10);
    Claim("Get");
    // The same day of the year as the claim, a year later, so it counts as already claimed; day 11
    // does not.
    SetDay(2028, 1, 10);
    EXPECT_FALSE(PanelSevenLogin::IsClaimDue());
    SetDay(2028, 1, 11);
    EXPECT_TRUE(PanelSevenLogin::IsClaimDue());
}

TEST_F(SevenLoginTest, TheSeventhDayGivesTheTankOnceAndLaterTheTablesRowDoubledForVips) {
    struct Case {
        bool isFirstCycleOver;
        bool ownsTank;
        bool isVip;
        int coins, diamonds;
        std::string toast;
    };
    // In the first cycle an owned tank is replaced by 3000 coins, which a VIP does not get
    // doubled. In later cycles the seventh day pays 50 diamonds, or 100 to a VIP. ownsTank only
    // ever adds the tank, so the last two rows run with it owned as well.
    const Case cases[] = {
        {false, true, false, 3000, 0, "您已拥有该角色，获得3000金币"},
        {false, true, true, 3000, 0, "您已拥有该角色，获得3000金币"},
        {true, false, false, 0, 50, "恭喜获得50钻石"},
        {true, false, true, 0, 100, "恭喜获得100钻石"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.toast);
        if (row.ownsTank && !GameDataSave::BeHas(kTank, kRoboTank)) {
            GameDataSave::BuyRole(kTank, kRoboTank);
        }
        PanelVip::beBuyVip1 = row.isVip;
        // Six claims made, so the next one is the seventh day's.
        SetCycle(6, row.isFirstCycleOver);
        SetItemCount(kCoins, 0);
        SetItemCount(kDiamonds, 0);
        TakeToasts();
        Claim(row.isVip ? "Vip" : "Get");
        EXPECT_EQ(ItemCount(kCoins), row.coins);
        EXPECT_EQ(ItemCount(kDiamonds), row.diamonds);
        EXPECT_THAT(TakeToasts(), ElementsAre(row.toast));
        EXPECT_EQ(PanelSevenLogin::saveGetLoginRewardNum, 7);
    }
    PanelVip::beBuyVip1 = false;
}

TEST_F(SevenLoginTest, AVipSeesOnlyTheDoubleClaimAndASecondPressOnlyTellsOnce) {
    PanelVip::beBuyVip2 = true;
    OpenSignIn();
    EXPECT_FALSE(Shown("Buttons/Get"));
    EXPECT_TRUE(Shown("Buttons/Vip"));
    // A short wait catches the moment when the reward is paid, 2000 coins doubled, but the day is
    // not yet marked as taken.
    Tap("Buttons/Vip", 0.2f);
    EXPECT_EQ(ItemCount(kCoins), 4000);
    EXPECT_FALSE(Shown("Buttons/Taken"));
    RunSeconds(1.5f);

    // Opened again on the same day, the panel pays nothing, and two presses bring up a single
    // toast.
    OpenSignIn();
    TakeToasts();
    Press("Buttons/Vip");
    Press("Buttons/Vip");
    EXPECT_THAT(TakeToasts(), ElementsAre("您已领取，请明日继续！"));
    EXPECT_TRUE(PanelSevenLogin::self->isGetReward);
    EXPECT_EQ(ItemCount(kCoins), 4000);
    PanelVip::beBuyVip2 = false;
}

TEST_F(SevenLoginTest, AClaimCutShortByTheBackKeyLeavesTheNextDaysClaimFree) {
    PanelVip::beBuyVip1 = true;
    OpenSignIn();
    // The back key comes 0.2 seconds after the tap, before the panel would have closed by itself.
    Tap("Buttons/Vip", 0.2f);
    PressBackKey();
    EXPECT_FALSE(PanelSevenLogin::bePanelActive());

    SetDay(2027, 12, 29);
    OpenSignIn();
    Tap("Buttons/Vip");
    EXPECT_EQ(PanelSevenLogin::saveGetLoginRewardNum, 2);
    // The second day's 10 diamonds doubled, which shows that the interrupted claim did not block
    // this one.
    EXPECT_EQ(ItemCount(kDiamonds), 20);
    PanelVip::beBuyVip1 = false;
}

TEST_F(SevenLoginTest, TheTilesShowWhatIsClaimedAndWhatIsDue) {
    // Two claims made: days 1 and 2 are ticked, and day 3 is today's.
    SetCycle(2, false);
    OpenSignIn();
    const auto isShown = [](int day, const std::string& part) {
        return static_cast<bool>(Shown(fmt::format("Day{}/{}", day, part)));
    };
    EXPECT_TRUE(isShown(1, "Tick") && isShown(2, "Tick"));
    EXPECT_FALSE(isShown(3, "Tick"));
    EXPECT_TRUE(isShown(3, "Tile/Header/Today"));
    EXPECT_FALSE(isShown(2, "Tile/Header/Today"));
    EXPECT_TRUE(isShown(7, "Tile/First"));
    EXPECT_EQ(TextOf("Day3/Tile/Amount"), "5000金币");
}

TEST_F(SevenLoginTest, ACycleWhoseSeventhDayIsTakenShowsThatDayOnTheDaysAfter) {
    // SetCycle leaves the current day one past the last, and opening the panel has to bring it
    // back to the last.
    SetCycle(PanelSevenLogin::kDays, false);
    OpenSignIn();
    EXPECT_EQ(PanelSevenLogin::curRewardDayNum, PanelSevenLogin::kDays);
}

}  // namespace
