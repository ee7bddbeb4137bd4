/*
 * Follows purchases from the request to the goods: what the store's answer grants, how the runner
 * refuses a second purchase, how the price table is read, and how the monthly card steps in before
 * a charge. One purchase holds the runner at a time, and it is free again once that purchase has
 * been answered. In most tests the store's answers are held, so the test decides when and how
 * often they come. Answers read as code, charge id and pay type.
 */
#include "engine/platform/DateTime.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"
#include "framework/ui/EventTriggerListener.h"
#include "framework/ui/UiMgr.h"
#include "services/pay/LMonthGiftManager.h"
#include "services/pay/LPaymentSDK.h"
#include "services/pay/PaymentConfig.h"
#include "services/sdk/LBaseData.h"
#include "services/sdk/LTarvel.h"
#include "state/tables/RoleCostData.h"
#include "tests/services/pay/PayTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST_F(PayTest, AnswersOtherThanSuccessGrantNothingAndFreeTheRunner) {
    StartHeld();
    // No purchase is open yet, so this success belongs to nothing and must not be counted.
    AnswerCharge("1");
    EXPECT_EQ(LPayment::GetPaySuccessTimes(-1), 0);
    // Besides plain failure codes these are texts that aren't numbers and a number of a million
    // digits, too large for an integer type. All of them count as a failed charge.
    for (const std::string& text :
         List<std::string>{"2", "-1", "-9", "4", "", "1x", "{", std::string(1'000'000, '1')}) {
        answers.clear();
        Buy(50);
        AnswerCharge(text);
        // The first answer closed the purchase, so the repeat finds nothing open and the list
        // keeps a single entry.
        AnswerCharge(text);
        EXPECT_THAT(answers, ElementsAre("4 11 4"));
        EXPECT_FALSE(IsBusy());
    }
    EXPECT_EQ(ItemCount(kCoins), 0);
    EXPECT_EQ(LPayment::TotalPay(), 0);
}

TEST_F(PayTest, BusyAndUnpricedPurchasesAreAnsweredAtOnce) {
    StartHeld();
    // Item 30 has no price, so it is refused with code 3 before it can occupy the runner. Item 52
    // is refused with code 2, because charge 11 is still open, and it doesn't reach Java.
    Buy(30);
    EXPECT_EQ(message, "未找到购买工程车碎片x1个的价格配置信息");
    Buy(50);
    Buy(52);
    EXPECT_EQ(message, "当前有其他计费点正在调用中，调用的计费点为：11");
    AnswerCharge("1");
    EXPECT_THAT(answers, ElementsAre("3 -1 -1", "2 -1 -1", "1 11 4"));
    EXPECT_THAT(charges, ElementsAre(11));
}

TEST_F(PayTest, ThePacksSoldOnceAreGrantedOnceAndTheOthersAreLeftToTheirSellers) {
    StartHeld();
    // Pairs of item and expected grants. The second answer checks that nothing is granted twice.
    // The last three items are charged like the others, but the runner doesn't hand out their
    // packs.
    for (const auto& [itemId, grants] :
         {std::pair{6, 1}, {7, 1}, {45, 1}, {46, 1}, {48, 1}, {56, 1}, {47, 0}, {61, 0}, {62, 0}}) {
        Buy(itemId);
        AnswerCharge("1");
        AnswerCharge("1");
        EXPECT_EQ(GrantsOfPack(itemId), grants) << itemId;
    }
    EXPECT_THAT(charges, ElementsAre(24, 25, 3, 23, 5, 21, 15, 26, 28));
}

// The parameter is a pair: the settings to start with and the answer expected from them.
class BranchTest : public PayTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(BranchTest, APurchaseThatJavaWillNotAnswerEndsAtOnce) {
    Start(GetParam().first);
    Buy(52);
    EXPECT_THAT(answers, ElementsAre(GetParam().second));
    EXPECT_FALSE(IsBusy());
}

// The editor without its dialog pays at once. Unknown services, a missing payment class and a
// throwing call fail instead, and these too must free the runner, since Java will send no answer
// that could do it.
INSTANTIATE_TEST_SUITE_P(
    Pay, BranchTest,
    testing::Values(std::pair{R"({"services": "Editor"})", "1 13 4"}, std::pair{R"({"services": "Other"})", "4 13 4"},
                    std::pair{R"({"host": {"missingClasses": ["com.tarv.PaymentSdkV2.PaymentQuop"]}})", "4 13 4"},
                    std::pair{R"({"host": {"returns": {"doCharge": {"throws": "no store"}}}})", "4 13 4"}));

TEST_F(PayTest, TheEditorsDialogCancelsOrPays) {
    Start(R"({"services": "Editor"})");
    World::First<LPaymentSDK>()->useTestPayConfirmPC = true;
    // The press at 0.43 of the width cancels and the one at 0.65 pays, so the 20 diamonds come
    // from the second purchase alone.
    for (const float across : {0.43f, 0.65f}) {
        Buy(52);
        RunFrames(2);
        EXPECT_TRUE(IsBusy());
        Input::InjectPress(Screen::Size() * Vec2(across, 0.475f));
        // Frames run between press and release, so that the dialog sees them as two events.
        RunFrames(2);
        Input::InjectRelease();
        RunFrames(2);
    }
    EXPECT_THAT(answers, ElementsAre("4 13 4", "1 13 4"));
    EXPECT_EQ(ItemCount(kDiamonds), 20);
}

TEST_F(PayTest, ARewardByItemIdIsNamedOnlyIfItWasGiven) {
    Start();
    // Item, expected name and count held afterwards, in one running game: the second request for
    // 13 finds it already owned, returns no name and leaves the count at 1.
    const std::tuple<int, const char*, int> cases[] = {
        {2, "金币X5", 5}, {13, "金刚阿朵", 1}, {13, "", 1}, {30, "工程车碎片", 5},
        {15, "", 0},      {32, "", 0},         {56, "", 0}};
    for (const auto& [itemId, name, held] : cases) {
        EXPECT_EQ(PaymentConfig::GetItemBuyBack(itemId, 5), name);
        EXPECT_EQ(ItemCount(itemId), held) << itemId;
    }
}

TEST_F(PayTest, TheBackKeyAndClicksWaitForTheAnswer) {
    StartHeld();
    int acts = 0;
    // The back key and the button each add one to acts. Both are ignored while the charge is open
    // and work again after it has failed, which makes 2.
    UiMgr::self->PushPanelAction([&] { ++acts; });
    const Ref<EventTriggerListener> button = Object::Create("Button")->Add<EventTriggerListener>();
    button->onClick = [&](Object&) { ++acts; };
    const auto tryBoth = [&] {
        button->OnPointerClick({});
        Input::InjectKey(Key::Escape, true);
        Input::InjectKey(Key::Escape, false);
        RunFrames(2);
    };
    Buy(50);
    tryBoth();
    EXPECT_EQ(acts, 0);
    AnswerCharge("2");
    tryBoth();
    EXPECT_EQ(acts, 2);
}

TEST_F(PayTest, ThePricesAgreeWithThoseThatTheGarageShows) {
    Start();
    const RoleCostData& costs = *RoleCostData::self;
    for (const List<RoleCost>& roles : {costs.buyTankCost, costs.buyPlaneCost}) {
        for (const RoleCost& role : roles) {
            // Roles sold for something other than money are passed over.
            if (const CostDatas& price = role.buyRoleCost; price.costType == PayTypeEnum::RMB) {
                const auto* option = PaymentConfig::GetPayConfigItem(int(price.buyItemId), DealPayReason::购买);
                ASSERT_TRUE(option);
                EXPECT_EQ(option->priceInRMB, price.costNum);
            }
        }
    }
    EXPECT_EQ(PaymentConfig::GetPayConfigItem(49, DealPayReason::购买)->priceInDiamond, costs.maxLevelCost.costNum);
}

TEST_F(PayTest, OptionsAreReadAsFarAsTheyCanBeAndFoundByReasonAndCount) {
    // The table has to be written before Start, which reads it.
    WriteContent("tables/data/payConfig-vdesktop.xml", R"(<LPayConfigs><items>
        <LPayConfigItem><itemId>2</itemId><content>1_5_0_0__0_0_0_|1_1_0_0__0_0_0_</content></LPayConfigItem>
        <LPayConfigItem><itemId>45</itemId>
            <content>1_5_7_0_30*2#9#31*4_0_0_99_1$2$100$$*3$0$0_8|0_5_x_3</content></LPayConfigItem>
        </items></LPayConfigs>)");
    Start();
    // Gives the count of the option found, or 0 for none. Item 2 has options for 5 and 1: an
    // inexact request for 1 finds 1, for 3 or 9 it finds 5, and an exact 9 finds nothing. Item 50
    // isn't in this table.
    const auto countFound = [](int itemId, int count, bool isExact) {
        const LPayItem* option = PaymentConfig::GetPayConfigItem(itemId, count, DealPayReason::购买, isExact);
        return option ? option->count : 0;
    };
    EXPECT_THAT((List<int>{countFound(2, 1, false), countFound(2, 3, false), countFound(2, 9, false),
                           countFound(2, 9, true), countFound(45, 9, false), countFound(50, 1, true)}),
                ElementsAre(1, 5, 5, 0, 0, 0));
    // The second option of item 45 breaks off early and holds an x among its numbers. It is still
    // kept, with a diamond price of 0.
    EXPECT_EQ(PaymentConfig::GetPayConfigItem(45, 5, DealPayReason::升级, true)->priceInDiamond, 0);

    const LPayItem& option = *PaymentConfig::GetPayConfigItem(45, 5, DealPayReason::购买, true);
    // In 30*2#9#31*4 the middle entry has no count and is left out, so two fragments remain.
    EXPECT_EQ(option.priceInFragments.Count(), 2);
    EXPECT_EQ(option.id, -2);
    Buy(45);
    RunFrames(2);
    EXPECT_THAT(answers, ElementsAre("1 99 4"));
    EXPECT_EQ(ItemCount(kCoins), 0) << "one malformed reward stops them all";
}

TEST_F(PayTest, ALoadReplacesTheOptionsAndChargesReadBefore) {
    Start();
    ASSERT_TRUE(PaymentConfig::GetPayConfig(50));
    WriteContent("tables/data/payConfig-vdesktop.xml", R"(<LPayConfigs><items>
        <LPayConfigItem><itemId>2</itemId><content>1_5_0_0__0_0_0_</content></LPayConfigItem>
        </items></LPayConfigs>)");
    // A second load starts from empty tables: pack 50 and charge 11 came from the first one and
    // must not linger beside the new data.
    LPaymentConfigManager::Initialize();
    EXPECT_FALSE(PaymentConfig::GetPayConfig(50));
    EXPECT_FALSE(PaymentConfig::GetCharge(11));
    EXPECT_EQ(PaymentConfig::GetPayConfigItem(2, 5, DealPayReason::购买, true)->count, 5);
}

TEST_F(PayTest, AServerRewardThatTakesAPackAwayHandsOutNoneOfItsGoods) {
    Start();
    SetItemCount(47, 2);
    SetItemCount(50, 2);
    // A negative amount lowers the count of the pack itself, from 2 to 1, without opening it. A
    // positive amount, as further down, hands out the contents.
    LTarvel::Instance()->giveUserReward(R"({"status":1,"data":["1_47_-1","1_50_-1"]})");
    EXPECT_EQ(ItemCount(47), 1);
    EXPECT_EQ(ItemCount(50), 1);
    EXPECT_EQ(ItemCount(kCoins), 0);
    EXPECT_EQ(ItemCount(kDiamonds), 0);
    LTarvel::Instance()->giveUserReward(R"({"status":1,"data":["1_50_1"]})");
    EXPECT_EQ(ItemCount(kCoins), 30000);
}

TEST_F(PayTest, FurtherLevelsAreOpenedFromTheProgressSoFar) {
    Start();
    SetItemCount(4, 5);
    LTarvel::Instance()->Game().OpenLevel(2, LOpenLevelType::解锁后面关卡);
    EXPECT_EQ(ItemCount(4), 7);
    // 7 plus the largest int would overflow, so the sum has to be limited to the last chapter
    // before it is stored.
    LTarvel::Instance()->Game().OpenLevel(kMaxInt, LOpenLevelType::解锁后面关卡);
    EXPECT_EQ(ItemCount(4), Data::ChapterMaxNum);
}

/// Plays the game's side of the monthly card.
class MonthCardTest : public PayTest {
protected:
    static constexpr int kDiamondVip = 7;  // charge 25, at 20 yuan: inside the range of the offer

    // The offer and the follow-up question are stored instead of shown, and a test makes the
    // player's choice by calling them. Charges are held as well, so nothing moves on until the
    // test says so.
    MonthCardTest() {
        WallClock::Set(DateTime(2027, 3, 5, 10));
        Start(R"({"host": {"simCard": "CU", "answers": {"doCharge": null}}})");
        LMonthGiftManager::SetMonthGiftChargeId(MonthGiftTypeEnum::联通, List<int>{204, 202, 203});
        Initialize();
        LMonthGiftManager::Register_CancelMontyCharge_ConfirmOriCharge_Callback(
            [this](const MonthGiftCallOriChargeParam& param) { question = param.OnPlayerCallback; });
        LPayment::Instance()->AddOnPayEvent(*Data::self, [this](bool isPaid, int chargeId, float, const auto& reason) {
            events.push_back(fmt::format("{} {} {}", isPaid, chargeId, reason->forItemId));
        });
    }

    // Kept apart from the constructor because a test calls it again to have the card checked
    // against the server anew.
    void Initialize() {
        const auto award = [this](bool success, bool isBuy) { awards += !success ? "-" : isBuy ? "B" : "D"; };
        LMonthGiftManager::Initialize(award, [this](const auto& param) { offer = param.OnPlayerCallback; });
    }

    std::string awards;  // B: with the purchase, D: daily, -: refused
    std::vector<std::string> events;
    ChoiceCallback offer;
    ChoiceCallback question;
};

TEST_F(MonthCardTest, ItIsClaimedOnceADayUntilTheServerEndsIt) {
    LMonthGiftManager::OnBuyMonthGiftButtonClick();
    AnswerCharge("1");
    AnswerCharge("1");
    LMonthGiftManager::OnBuyMonthGiftButtonClick();
    for (const int day : {6, 7, 9}) {
        WallClock::Set(DateTime(2027, 3, day));
        LMonthGiftManager::OnBuyMonthGiftButtonClick();
        LMonthGiftManager::OnBuyMonthGiftButtonClick();
    }
    // The purchase gives B and a second click that day is refused. Days 6, 7 and 9 give D and a
    // refusal each; the skipped day 8 does no harm. Daily claims cost nothing, so 204 is charged
    // once.
    EXPECT_EQ(awards, "B-D-D-D-");
    EXPECT_THAT(charges, ElementsAre(204));

    // The check at the top of each pass sees the effect of the answer before it: unreadable text
    // and status 1 both leave the card in place. Status 2 ends it, even when written as text.
    for (const std::string answer : {"{", R"({"status":1})", R"({"status":"2"})"}) {
        EXPECT_TRUE(LMonthGiftManager::GetIsMonthGiftHasBuy());
        // Holds back the host's own answer, so that the one sent below is the one that counts.
        Java::Hold("getMonthpaycodeT");
        Initialize();
        Java::Send("SDKLinkUI", "OnGotValidateVIPStatusData", answer);
        RunFrames(1);
    }
    EXPECT_FALSE(LMonthGiftManager::GetIsMonthGiftHasBuy());
}

TEST_F(MonthCardTest, TakingItGivesThePendingItemAndCountsTheMoneyOnce) {
    Buy(kDiamondVip);
    // The offer is still waiting for a choice, so no charge is open that this answer could settle.
    AnswerCharge("1");
    ASSERT_THAT(answers, IsEmpty()) << "nothing has been charged yet";
    offer(true);
    // A second yes must not start a second charge.
    offer(true);
    AnswerCharge("1");
    AnswerCharge("1");
    EXPECT_THAT(charges, ElementsAre(204));
    // The pending purchase is answered with the card's charge 204 instead of its own 25. The money
    // counted is the card's 10, not the pack's 20, and the pack is still granted once.
    EXPECT_THAT(answers, ElementsAre("1 204 4"));
    EXPECT_THAT(events, ElementsAre("true 204 -111"));
    EXPECT_EQ(awards, "B");
    EXPECT_EQ(GrantsOfPack(kDiamondVip), 1);
    EXPECT_EQ(LPayment::TotalPay(), 10);
    EXPECT_EQ(LPayment::TodayPay(), 10);
    EXPECT_EQ(LPayment::GetPaySuccessTimes(204), 1);
    EXPECT_FALSE(IsBusy());
}

TEST_F(MonthCardTest, AfterAFailedCardThePendingPurchaseKeepsTheRunner) {
    Buy(kDiamondVip);
    offer(true);
    AnswerCharge("2");
    // The card has failed, but the question about the first purchase is open, so the runner is
    // still taken and this purchase gets code 2. Saying yes to the question then charges 25.
    Buy(50);
    question(true);
    AnswerCharge("1");
    EXPECT_THAT(charges, ElementsAre(204, 25));
    EXPECT_THAT(answers, ElementsAre("2 -1 -1", "1 25 4"));
    EXPECT_THAT(events, ElementsAre("false 204 -111", "true 25 7"));
    EXPECT_EQ(GrantsOfPack(kDiamondVip), 1);
}

TEST_F(MonthCardTest, RefusingTwiceChargesNothing) {
    Buy(kDiamondVip);
    offer(false);
    question(false);
    AnswerCharge("1");
    EXPECT_THAT(charges, IsEmpty());
    // No charge was ever started, so the failure carries -1 in place of a charge id.
    EXPECT_THAT(answers, ElementsAre("4 -1 4"));
    EXPECT_FALSE(IsBusy());
}

TEST_F(MonthCardTest, ItIsOfferedInsideThePriceRangeOnly) {
    // Both ends of a range belong to it, so 6 and 10 are offered and 12 is not. A single number
    // matches that price alone, and an empty range offers nothing.
    const std::tuple<const char*, float, bool> cases[] = {{"6，10", 6, true}, {"6，10", 10, true}, {"6，10", 12, false},
                                                          {"8", 8, true},     {"8", 9, false},     {"", 1, false}};
    for (const auto& [range, money, isOffered] : cases) {
        LBaseData::serverDynamicData["monthGiftPriceRange"] = range;
        EXPECT_EQ(LPayment::Instance()->IsNeedShowMonthGiftUI(money), isOffered) << range << " " << money;
    }
}

}  // namespace
