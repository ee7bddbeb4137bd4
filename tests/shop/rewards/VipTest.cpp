/*
 * Checks the two VIP levels through the ways to get them: a direct grant, diamonds for gold,
 * videos for diamond, and money for either. Each way ends in the same static flag, and the tests
 * read that flag together with the diamonds, items and toasts that come with the level. For money
 * the host holds the charge, and Answer sends the result code by hand, so a test decides what
 * happens while a charge is open.
 */
#include "engine/platform/Java.h"
#include "framework/time/TimeScale.h"
#include "services/ads/VideoPlayerManager.h"
#include "shop/prompts/PanelRMBTips.h"
#include "shop/rewards/PanelVip.h"
#include "shop/rewards/PanelVip_Diamond.h"
#include "shop/rewards/PanelVip_Gold.h"
#include "state/storage/LPlayerUtils.h"
#include "tests/shop/rewards/RewardsTest.h"

namespace {

using testing::ElementsAre;

constexpr int kGoldItem = 6;
constexpr int kDiamondItem = 7;
constexpr VideoPosition kDiamondVideo = VideoPosition::钻石会员;

// The card is not offered for these purchases, and the test answers each charge itself.
constexpr auto kHeldCharges =
    R"({"online": true, "host": {"answers": {"doCharge": null}, "parameters": {"monthGiftPriceRange": "0,0"}}})";

class VipTest : public RewardsTest {
protected:
    // The flags are static and outlive the fixture, so a level won in one test would otherwise be
    // owned in the next.
    void TearDown() override {
        PanelVip::beBuyVip1 = false;
        PanelVip::beBuyVip2 = false;
    }

    void OpenVip() {
        PanelVip::OpenPanel(false);
        RunSeconds(kSettleSeconds);
    }

    // Plays the host's reply to a held charge. In these tests \"1\" grants the level and the other
    // codes leave it ungranted.
    void Answer(const std::string& code) {
        Java::Send("JavaInterface", "handleResult", code);
        RunSeconds(kSettleSeconds);
    }
};

TEST_F(VipTest, EachLevelIsGivenOnceAndARoleAlreadyOwnedIsNotGivenAgain) {
    struct Case {
        int index;
        bool* owned;
        const char* key;
        RoleType roleType;
        int roleI;
        int diamonds;
        int vipItem;
    };
    const Case cases[] = {{PanelVip::kGold, &PanelVip::beBuyVip1, "beBuyVip1", kPlane, 1, 20, kGoldItem},
                          {PanelVip::kDiamond, &PanelVip::beBuyVip2, "beBuyVip2", kTank, 4, 100, kDiamondItem}};
    Start();
    // The role is owned beforehand in the first pass and missing in the second, and its count must
    // end at 1 in both.
    for (const bool ownsRole : {true, false}) {
        for (const Case& row : cases) {
            SCOPED_TRACE(fmt::format("{} {}", row.key, ownsRole));
            PanelVip::beBuyVip1 = PanelVip::beBuyVip2 = false;
            SetItemCount(kDiamonds, 0);
            SetItemCount(row.vipItem, 0);
            SetItemCount(ItemID::GetRoleItemID(row.roleType, row.roleI), ownsRole ? 1 : 0);
            Data::self->beChangeRole1 = false;
            PanelVip::BuyVip(row.index, true);
            // The second grant must add nothing: diamonds stay at 20 or 100 and the level's item
            // at 1.
            PanelVip::BuyVip(row.index, true);
            EXPECT_TRUE(*row.owned);
            EXPECT_EQ(LPlayerUtils::GetInt(row.key), 1);
            EXPECT_EQ(ItemCount(kDiamonds), row.diamonds);
            EXPECT_EQ(ItemCount(row.vipItem), 1);
            EXPECT_EQ(ItemCount(ItemID::GetRoleItemID(row.roleType, row.roleI)), 1);
            EXPECT_EQ(Data::self->beChangeRole1, row.index == PanelVip::kDiamond);
        }
    }
    // Index 2 adds nothing to the 100 diamonds left by the last row.
    PanelVip::BuyVip(2, true);
    EXPECT_EQ(ItemCount(kDiamonds), 100);
}

TEST_F(VipTest, GoldCostsItsDiamondsOrLeadsToTheShortagePrompt) {
    Start();
    // One short of the price, so the tap opens the shortage prompt and takes nothing.
    SetItemCount(kDiamonds, 99);
    OpenVip();
    Tap("Gold/Buy");
    EXPECT_TRUE(PanelRMBTips::bePanelActive());
    EXPECT_FALSE(PanelVip::beBuyVip1);
    EXPECT_EQ(ItemCount(kDiamonds), 99);
    PanelRMBTips::self->exitPanel();

    SetItemCount(kDiamonds, 100);
    Tap("Gold/Buy");
    EXPECT_TRUE(PanelVip::beBuyVip1);
    // The price of 100 leaves nothing, and the level brings 20 of its own.
    EXPECT_EQ(ItemCount(kDiamonds), 20);
    EXPECT_FALSE(Shown("Gold/Buy"));
    EXPECT_TRUE(Shown("Gold/Owned"));

    PanelVip::beBuyVip2 = true;
    // The diamond flag was set behind the panel's back, so the panel is closed and opened afresh
    // to show it.
    PanelVip::self->exitPanel();
    OpenVip();
    EXPECT_TRUE(Shown("Diamond/Owned"));
    EXPECT_FALSE(Shown("Diamond/Watch"));
}

TEST_F(VipTest, DiamondTakesItsVideosAndTheLastOneCountsAfterThePanelIsGone) {
    Start(R"({"online": true})");
    const int needed = VideoPlayerManager::self->GetCurPosLeftCount(kDiamondVideo);
    // With a single video the loop below would not run, and the count on the label would go
    // unchecked.
    ASSERT_GT(needed, 1);
    OpenVip();
    // Stops one video short. If 3 are needed, the label reads 2 after the first and 1 after the
    // second.
    for (int watched = 1; watched < needed; ++watched) {
        Tap("Diamond/Watch");
        EXPECT_EQ(TextOf("Diamond/Left"), fmt::format("观看{}次后获得", needed - watched));
    }
    EXPECT_FALSE(PanelVip::beBuyVip2);

    // The answer comes after the panel has been destroyed.
    PanelVip::self->BtnVIP2();
    PanelVip::self->Owner().Destroy();
    // Toasts are noted frame by frame here, since the one that announces the level may be gone by
    // the end of the wait.
    RunNotingToasts(kSettleSeconds);
    EXPECT_TRUE(PanelVip::beBuyVip2);
    EXPECT_EQ(ItemCount(kDiamonds), 100);
    EXPECT_THAT(TakeToasts(), testing::Contains("恭喜获得钻石会员"));
}

TEST_F(VipTest, MoneyBuysALevelOnceAndAFailureOrADoubleTapChangesNothing) {
    struct Case {
        std::string panel;
        bool* owned;
        int chargeId;
        int diamonds;
    };
    const Case cases[] = {{"PanelVip_Gold", &PanelVip::beBuyVip1, 24, 20},
                          {"PanelVip_Diamond", &PanelVip::beBuyVip2, 25, 100}};
    Start(kHeldCharges);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.panel);
        SetItemCount(kDiamonds, 0);
        int successes = 0;
        // The callback counts successes by reference, which shows that refusals do not call it and
        // the purchase calls it once.
        const auto open = [&] {
            if (row.panel == "PanelVip_Gold") {
                PanelVip_Gold::OpenPanel(false, [&] { ++successes; });
            } else {
                PanelVip_Diamond::OpenPanel(false, [&] { ++successes; });
            }
            RunSeconds(kSettleSeconds);
        };
        open();
        for (const std::string refusal : {"2", "-9", "4"}) {
            Tap(row.panel + "(Clone)/Card/Buy");
            Answer(refusal);
        }
        EXPECT_FALSE(*row.owned);
        Tap(row.panel + "(Clone)/Card/Buy", 0.1f);
        // A second tap while the charge is still open, with waits short enough to come before the
        // answer. It must not start another charge.
        Tap(row.panel + "(Clone)/Card/Badge/Crest", 0.1f);
        Answer("1");
        // Three refused charges and the one that went through make four, all under this level's
        // id. The list is then emptied for the next row.
        EXPECT_EQ(charges, std::vector<int>(4, row.chargeId));
        charges.clear();
        EXPECT_TRUE(*row.owned);
        EXPECT_EQ(ItemCount(kDiamonds), row.diamonds);
        EXPECT_EQ(successes, 1);
        EXPECT_FALSE(Shown(row.panel + "(Clone)/Card"));

        // Opened again with the level owned, the panel has no button left to buy it.
        open();
        EXPECT_FALSE(Shown("Card/Buy"));
    }
}

TEST_F(VipTest, AnOfferOverAWonLevelHoldsThePauseUntilItCloses) {
    Start();
    ASSERT_FALSE(TimeScale::GetCurIsPause());
    PanelVip_Diamond::OpenPanel(true, {});
    // The pause starts with the opening itself, before any frame has run.
    EXPECT_TRUE(TimeScale::GetCurIsPause());
    PanelVip_Diamond::self->beGameSuccessPop = false;
    PanelVip_Diamond::self->exitPanel();
    EXPECT_FALSE(TimeScale::GetCurIsPause());
}

}  // namespace
