/*
 * The monthly card is followed from its price tables through purchase, first award and daily
 * claims, and through its role as an offer made before another purchase. Spawned tables give each
 * tier its own values, so a wrong tier shows up as a wrong number. Server values pick the tier,
 * the host's answers pick the operator, and the recorded charges show what was paid for. Most
 * tests start on 31 March 2027 with empty balances and then work the panels by taps.
 */
#include "services/pay/LMonthGiftManager.h"
#include "services/pay/LPayment.h"
#include "services/sdk/LBaseData.h"
#include "shop/rewards/MonthGiftManager.h"
#include "shop/rewards/MonthPanels.h"
#include "shop/rewards/PanelVip.h"
#include "shop/rewards/PanelVip_Gold.h"
#include "tests/shop/rewards/RewardsTest.h"

namespace {

using testing::ElementsAre;

// Three tiers that differ in every value, and one of the other operator.
constexpr auto kCardTables = R"({
    "MonthGiftManager": {
        "coinAwardOfCU": [{ "firstAwardCount": 1000, "normalAwardCount": 100 },
                          { "firstAwardCount": 2000, "normalAwardCount": 200 },
                          { "firstAwardCount": 3000, "normalAwardCount": 300 }],
        "diaAwardOfCU": [{ "firstAwardCount": 10, "normalAwardCount": 1 },
                         { "firstAwardCount": 20, "normalAwardCount": 2 },
                         { "firstAwardCount": 30, "normalAwardCount": 3 }],
        "titleOfCU": ["欢乐月卡", "超值月卡", "豪华月卡"], "moneyOfCU": [10, 15, 20],
        "coinTitalOfCU": [4000, 8000, 12000], "diaTitalOfCU": [40, 80, 120], "yuanJiaOfCU": [30, 45, 60],
        "coinAwardOfCM": [{ "firstAwardCount": 7000, "normalAwardCount": 700 }],
        "diaAwardOfCM": [{ "firstAwardCount": 70, "normalAwardCount": 7 }],
        "titleOfCM": ["移动月卡"], "moneyOfCM": [10], "coinTitalOfCM": [28000], "diaTitalOfCM": [280],
        "yuanJiaOfCM": [30]
    }
})";

// The charge id expected when the gold membership itself is paid for, as opposed to 204 for the
// card at the first tier.
constexpr int kPendingGoldVip = 24;

class MonthCardScreensTest : public RewardsTest {
protected:
    // The day is set before the start, so the card's state is worked out for that date. Balances
    // are cleared last, after everything has settled, so that later amounts come from the card or
    // the purchase alone.
    void StartCard(const std::string& settings = kUnicomCard) {
        SetDay(2027, 3, 31);
        Start(settings);
        Spawn(kCardTables);
        RunSeconds(kSettleSeconds);
        SetItemCount(kCoins, 0);
        SetItemCount(kDiamonds, 0);
    }

    // This flag is static and would otherwise carry a bought membership into the next test.
    void TearDown() override { PanelVip::beBuyVip1 = false; }

    static MonthGiftManager& Card() { return *MonthGiftManager::self; }

    void OpenCard() {
        UiMgr::self->OpenPanel(MonthPanel::kPanelName);
        RunSeconds(kSettleSeconds);
    }

    /// The one of buy, get and taken that the card panel shows.
    static std::string CardButton() {
        // Names are joined and not returned at the first match, so two buttons shown together give
        // "BuyGet" and fail the comparison.
        std::string shown;
        for (const char* button : {"Buy", "Get", "Taken"}) {
            shown += Shown(std::string("Actions/") + button) ? button : "";
        }
        return shown;
    }

    // With the card not yet bought, this tap does not charge at once: it brings up the card offer,
    // which the caller must answer.
    void BuyGoldVipForMoney() {
        PanelVip_Gold::OpenPanel(false, {});
        RunSeconds(kSettleSeconds);
        Tap("PanelVip_Gold(Clone)/Card/Buy");
    }
};

TEST_F(MonthCardScreensTest, TheAwardsFollowThePriceTierAndATierPastTheTablesTakesTheLast) {
    StartCard();
    struct Case {
        int tier;
        std::string title;
        int coins;
        int diamonds;
    };
    for (const Case& row : {Case{0, "欢乐月卡", 1000, 10}, Case{1, "超值月卡", 2000, 20}, Case{2, "豪华月卡", 3000, 30},
                            Case{5, "豪华月卡", 3000, 30}}) {
        SCOPED_TRACE(row.tier);
        LBaseData::serverDynamicData["MonthGiftPriceUse"] = std::to_string(row.tier);
        Card().SelectAwards();
        EXPECT_EQ(Card().title, row.title);
        EXPECT_EQ(Card().coin.firstAwardCount, row.coins);
        EXPECT_EQ(Card().diamond.firstAwardCount, row.diamonds);
        // The charge id does not rise with the tier: 0 gives 204, 1 gives 202, and 2 gives 203, as
        // does 5, which falls back to the last tier.
        EXPECT_EQ(LMonthGiftManager::GetMonthGiftChargeId(MonthGiftTypeEnum::联通, -1),
                  row.tier == 0 ? 204 : (row.tier == 1 ? 202 : 203));
    }
}

TEST_F(MonthCardScreensTest, TheOtherOperatorUsesItsOnlyTierAndTheRangeKeepsItsLastGoodValue) {
    // The server asks for tier 2, but this operator's tables hold one entry, so that entry is
    // used.
    StartCard(R"({"online": true, "host": {"returns": {"getPcardType": "CM", "isCMuser": true,
                  "getVideoPosInfo": ""}, "parameters": {"MonthGiftPriceUse": 2}}})");
    ASSERT_EQ(LMonthGiftManager::MonthGiftType(), MonthGiftTypeEnum::移动);
    EXPECT_EQ(Card().title, "移动月卡");
    EXPECT_EQ(Card().coin.normalAwardCount, 700);

    // Row order matters: "6,10" is the only readable range and comes first, and the three
    // malformed ones after it must leave 6 and 10 in place.
    for (const auto& [range, low, high] : {std::tuple{"6,10", 6, 10}, {"abc", 6, 10}, {"8", 6, 10}, {"", 6, 10}}) {
        LBaseData::serverDynamicData["monthGiftPriceRange"] = range;
        Card().SelectAwards();
        EXPECT_EQ(Card().MonthRange, (List<int>{low, high})) << range;
    }
    EXPECT_TRUE(Card().isMonthCharge(204));
    EXPECT_FALSE(Card().isMonthCharge(203));
}

TEST_F(MonthCardScreensTest, TheCardIsBoughtOnItsPanelAndClaimedOnceADayOverAMonthsAndAYearsEnd) {
    StartCard();
    const int backActions = UiMgr::self->PanelAction.Count();
    OpenCard();
    EXPECT_EQ(CardButton(), "Buy");
    EXPECT_EQ(TextOf("About"), "1、首次订购可以领取金币X1000、钻石X10\n2、后续订购期间每天可领取金币X100、钻石X1");
    Press("Actions/Buy");
    EXPECT_EQ(charges, (std::vector<int>{204}));
    EXPECT_EQ(ItemCount(kCoins), 1000);
    EXPECT_EQ(ItemCount(kDiamonds), 10);
    EXPECT_FALSE(UiMgr::self->IsPanelOpen(MonthPanel::kPanelName));
    EXPECT_THAT(TakeToasts(), testing::Contains("领取成功！"));
    EXPECT_EQ(UiMgr::self->PanelAction.Count(), backActions);

    struct Day {
        int year, month, day;
        int coins;
    };
    // The purchase counts as the claim for 31 March, so the first row adds nothing. Each later day
    // adds the normal award of 100 coins once: 1000, 1100, 1200, 1300.
    for (const Day& day :
         {Day{2027, 3, 31, 1000}, Day{2027, 4, 1, 1100}, Day{2027, 12, 31, 1200}, Day{2028, 1, 1, 1300}}) {
        SCOPED_TRACE(fmt::format("{}-{}-{}", day.year, day.month, day.day));
        SetDay(day.year, day.month, day.day);
        OpenCard();
        if (CardButton() == "Get") {
            Tap("Actions/Get");
            EXPECT_FALSE(UiMgr::self->IsPanelOpen(MonthPanel::kPanelName));
            // Claiming closes the panel, so it is opened again to see that the button has turned
            // to "Taken".
            OpenCard();
        }
        EXPECT_EQ(CardButton(), "Taken");
        EXPECT_EQ(ItemCount(kCoins), day.coins);
        PressBackKey();
        EXPECT_EQ(UiMgr::self->PanelAction.Count(), backActions);
    }
    EXPECT_EQ(charges.size(), 1U);
}

TEST_F(MonthCardScreensTest, ADoubleTapWhileTheCardIsPaidForBuysItOnce) {
    // A null answer leaves the charge pending, so both taps land before the payment's result,
    // which is sent by hand further down.
    StartCard(
        R"({"online": true, "host": {"simCard": "CU", "answers": {"doCharge": null}, "returns": {"getVideoPosInfo": ""}}})");
    OpenCard();
    Tap("Actions/Buy", 0.1f);
    Tap("Actions/Buy", 0.1f);
    Java::Send("JavaInterface", "handleResult", "1");
    RunSeconds(kSettleSeconds);
    EXPECT_EQ(charges, (std::vector<int>{204}));
    EXPECT_EQ(ItemCount(kCoins), 1000);
    EXPECT_EQ(ItemCount(kDiamonds), 10);
    EXPECT_EQ(LMonthGiftManager::MonthGiftStatus(), MonthGiftStatusType::已领取);
}

TEST_F(MonthCardScreensTest, TakingTheCardInPlaceOfAPurchaseGivesBoth) {
    StartCard();
    BuyGoldVipForMoney();
    ASSERT_TRUE(UiMgr::self->IsPanelOpen(PanelMonthGift::kPanelName));
    EXPECT_EQ(TextOf("Offer"), "购买欢乐月卡即可获赠黄金会员，费用10元每月，每天可领取大量道具奖励，点击确认立即购买");
    EXPECT_TRUE(charges.empty());
    Tap("PanelMonthGift(Clone)/Card/Sure");
    EXPECT_EQ(charges, (std::vector<int>{204}));
    EXPECT_TRUE(PanelVip::beBuyVip1);
    // The card's first award gives 10 diamonds and the membership 20, though only the card was
    // charged.
    EXPECT_EQ(ItemCount(kDiamonds), 10 + 20);
    EXPECT_EQ(ItemCount(kCoins), 1000);
    EXPECT_TRUE(LMonthGiftManager::GetIsMonthGiftHasBuy());
}

TEST_F(MonthCardScreensTest, RefusingTheCardAsksOnceWhetherToBuyTheItemAfterAll) {
    StartCard();
    // Both answers run in one session, the refusal first, so the second round also shows that a
    // declined offer comes up again.
    for (const bool buys : {false, true}) {
        SCOPED_TRACE(buys);
        BuyGoldVipForMoney();
        Tap("PanelMonthGift(Clone)/Card/Cancel");
        ASSERT_TRUE(UiMgr::self->IsPanelOpen(PanelMonthTips::kPanelName));
        EXPECT_EQ(TextOf("Question"), "购买欢乐月卡失败，是否花费10元购买黄金会员，获得更好的游戏体验？");
        // The back key must not dismiss this question; only its two buttons do.
        PressBackKey();
        EXPECT_TRUE(UiMgr::self->IsPanelOpen(PanelMonthTips::kPanelName));
        Tap(buys ? "PanelMonthTips(Clone)/Card/Yes" : "PanelMonthTips(Clone)/Card/No");
        EXPECT_FALSE(UiMgr::self->IsPanelOpen(PanelMonthTips::kPanelName));
        EXPECT_EQ(PanelVip::beBuyVip1, buys);
        // Either answer has to leave payment free again, or the next purchase could not start.
        EXPECT_TRUE(LPayment::Instance()->IsCanPay());
        PanelVip_Gold::self->exitPanel();
    }
    // One entry for two rounds: saying no charged nothing, and saying yes charged the membership
    // and not the card.
    EXPECT_EQ(charges, (std::vector<int>{kPendingGoldVip}));
    EXPECT_EQ(ItemCount(kDiamonds), 20);
    EXPECT_FALSE(LMonthGiftManager::GetIsMonthGiftHasBuy());
}

}  // namespace
