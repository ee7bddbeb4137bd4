/*
 * Checks how a priced option is paid. Coins, diamonds or fragments that the player holds are taken
 * directly and the option's own reward is given; when coins fall short, the purchase goes on to
 * the runner as a money charge. Deal sends the request and Note writes down the outcome as code,
 * amount and pay type, where a charge puts its id in place of the amount. Tests that reach the
 * runner use AnswerCharge to play the store.
 */
#include "services/pay/LPayLogicManager.h"
#include "services/pay/PaymentConfig.h"
#include "tests/services/pay/PayTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PayLogicTest : public PayTest {
protected:
    static constexpr int kPack = 50;    // sold for charge 11: the runner grants it 30000 coins
    static constexpr int kReward = 30;  // what the options below give instead

    void Deal(const LPayItem* option, int itemId = kPack) {
        LPayLogicManager::dealBuy(option, itemId, 1, false, Note(), true);
    }

    PayCallback Note() {
        return [this](const PayResult& result, int amount, int payType) {
            answers.push_back(fmt::format("{} {} {}", static_cast<int>(result.code), amount, payType));
            message = result.message;
        };
    }

    // Returns a copy, so a test can change prices without touching the loaded table. The game must
    // have been started first, or there is no option to copy.
    static LPayItem PackOption() { return *PaymentConfig::GetPayConfigItem(kPack, 1, DealPayReason::购买, false); }

    static LPayItem Priced(int coins, int diamonds, float money) {
        LPayItem option = PackOption();
        option.priceInCoin = coins;
        option.priceInDiamond = diamonds;
        option.priceInRMB = money;
        // Gives one of item 30, while the charge gives coins, so the counts show which of the two
        // did the granting.
        option.giveReward = "1$30$1$$";
        return option;
    }
};

TEST_F(PayLogicTest, TheStoreIsUsedFirstAndTheRewardsAreGrantedOnce) {
    struct Case {
        LPayItem option;
        std::string answer;
        std::string message;
        int coinsLeft;
        int diamondsLeft;
    };
    StartHeld();
    // 500 coins less 100 leave 400, and 80 diamonds less 30 leave 50. The money price of 6 in
    // these two cases goes unused, because the player can pay without it. With all prices at zero
    // the pack is free.
    const Case cases[] = {
        {Priced(100, 0, 6), "1 100 1", "消耗金币*100", 400, 80},
        {Priced(0, 30, 6), "1 30 2", "消耗钻石*30", 500, 50},
        {Priced(0, 0, 0), "1 0 0", "免费购买", 500, 80},
    };
    for (const Case& test : cases) {
        // The cases share one running game, so the counts are put back before each.
        SetItemCount(kCoins, 500);
        SetItemCount(kDiamonds, 80);
        SetItemCount(kReward, 0);
        answers.clear();
        Deal(&test.option);
        EXPECT_THAT(answers, ElementsAre(test.answer)) << test.answer;
        EXPECT_EQ(message, test.message);
        EXPECT_EQ(ItemCount(kCoins), test.coinsLeft) << test.answer;
        EXPECT_EQ(ItemCount(kDiamonds), test.diamondsLeft) << test.answer;
        EXPECT_EQ(ItemCount(kReward), 1) << test.answer;
    }
    EXPECT_THAT(charges, IsEmpty());
}

TEST_F(PayLogicTest, ShortCoinsGoToTheRunnerWhichGrantsAndTheAnswerNamesTheCharge) {
    StartHeld();
    SetItemCount(kCoins, 50);
    SetItemCount(kReward, 0);
    const LPayItem option = Priced(100, 0, 6);
    Deal(&option);
    // 50 coins don't cover 100, so the charge is started and its answer is held. The second deal
    // then meets a busy runner and is refused with code 2.
    EXPECT_THAT(answers, IsEmpty());
    Deal(&option);
    EXPECT_THAT(answers, ElementsAre("2 -1 -1"));
    AnswerCharge("1");
    EXPECT_THAT(answers, ElementsAre("2 -1 -1", "1 11 4"));
    EXPECT_EQ(message, "计费点11支付成功");
    EXPECT_THAT(charges, ElementsAre(11));
    // The 50 coins were left alone and the charge added 30000. The option's own reward must stay
    // at 0, or the player would be paid twice.
    EXPECT_EQ(ItemCount(kCoins), 30050);
    EXPECT_EQ(ItemCount(kReward), 0);

    answers.clear();
    SetItemCount(kCoins, 0);
    Deal(&option);
    AnswerCharge("2");
    EXPECT_THAT(answers, ElementsAre("4 11 4")) << "a failed charge is passed on unchanged";
    EXPECT_EQ(ItemCount(kCoins), 0);
}

TEST_F(PayLogicTest, FragmentsArePaidOnlyWhenAllAreHeld) {
    StartHeld();
    LPayItem option = Priced(0, 0, 0);
    option.giveReward.clear();
    option.priceInFragments = {LItem(), LItem()};
    option.priceInFragments[0].itemId = 31;
    option.priceInFragments[0].SetCount(2);
    option.priceInFragments[1].itemId = 32;
    option.priceInFragments[1].SetCount(3);
    SetItemCount(31, 2);
    SetItemCount(32, 2);
    Deal(&option);
    // Item 31 is covered but item 32 is one short (2 of 3), and then neither is taken. Three zero
    // prices don't make the option free while it asks for fragments.
    EXPECT_THAT(answers, IsEmpty()) << "short fragments and no other price: no answer";
    EXPECT_EQ(ItemCount(31), 2);

    SetItemCount(32, 5);
    Deal(&option);
    EXPECT_THAT(answers, ElementsAre("1 0 3"));
    EXPECT_THAT(message, testing::MatchesRegex("成功使用材料:\\[.+\\*2,.+\\*3\\]"));
    EXPECT_EQ(ItemCount(31), 0);
    EXPECT_EQ(ItemCount(32), 2);
}

TEST_F(PayLogicTest, AnUnpricedRequestIsAnsweredAtOnce) {
    StartHeld();
    Deal(nullptr, 30);
    LPayLogicManager::dealUpgrade(nullptr, 30, 99, Note(), true);
    EXPECT_THAT(answers, ElementsAre("3 -1 -1", "3 -1 -1"));
    EXPECT_THAT(charges, IsEmpty());
}

TEST_F(PayLogicTest, ASpendIsLoggedOnTheGivenPageElseOnTheTopOne) {
    StartHeld();
    std::vector<int> paths;
    Java::Listen([&](const JavaCall& call) {
        if (call.method == "setConsumePath") {
            paths.push_back(std::get<int>(call.arguments[0]));
        }
    });
    // This page is the one on top. The first and third requests name their own pages, 23 and 5;
    // the other two fall back to 9. Four spends of 100 leave 600 of the 1000 coins.
    Spawn(R"({"LLogPage": 9})");
    SetItemCount(kCoins, 1000);
    const LPayItem option = Priced(100, 0, 6);
    LPayLogicManager::dealBuy(&option, kPack, 1, 23, false, Note(), true);
    LPayLogicManager::dealBuy(&option, kPack, 1, false, Note(), true);
    LPayLogicManager::dealUpgrade(&option, kPack, 2, 5, Note(), true);
    LPayLogicManager::dealQuickUpgrade(&option, kPack, 3, Note(), true);
    EXPECT_THAT(paths, ElementsAre(23, 9, 5, 9));
    EXPECT_EQ(ItemCount(kCoins), 600);
}

}  // namespace
