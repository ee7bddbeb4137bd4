/*
 * Drives the copy's reward, charge-check, discount and code handlers and checks what they do to a
 * FakeGame behind the bridge. StartWithGame prepares prices, copy, game and listener; Tell then
 * plays the Java side, and the results are read from game.changes, tips, rewardAnswers and the
 * recorded calls. Purchases are the exception: their result goes by Java::Send to the payment
 * object and needs a frame to arrive.
 */
#include "services/pay/LPayment.h"
#include "services/utility/UPayment.h"
#include "services/utility/USDKUtils.h"
#include "tests/services/utility/CopyTest.h"
#include "tests/support/OneShotServer.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class CopyRewardTest : public CopyTest {
protected:
    // The copy's events outlive the test, and the handler knows this one.
    ~CopyRewardTest() override { UTarvel::OnGotServerRewardData.Remove(rewardListener); }

    // The price table is written first because placing the linker loads it. The listener is added
    // last, so answers during the start are not counted.
    void StartWithGame(const std::string& settings = "{}") {
        WriteContent("tables/CFG/UDatapayConfig.json", R"({"items": [], "charges": [{"cId": 777, "money": 6}]})");
        StartCopy(settings);
        PlugInGame();
        game.passedLevel = 4;
        rewardAnswers = 0;
        rewardListener = UTarvel::OnGotServerRewardData.Add([this](const std::string&) { ++rewardAnswers; });
    }

    int rewardAnswers = 0;
    // The handle that Add returned, which the destructor needs to remove this listener again.
    int rewardListener = 0;
};

TEST_F(CopyRewardTest, AServerRewardReachesTheGameThroughTheBridgeAndTellsTheCopysListeners) {
    StartWithGame();
    // The passed level is 4, so "3_0_2" opens 4 + 2 = 6, and "3_1_9" opens 9, which the tip counts
    // as 5 more levels. "3_1_3" lies below 4 and does nothing. The fake does not raise its passed
    // level, so later entries still count from 4. "1_x_1", "1_2" and the kind 9 are skipped, and
    // "1_1_0" reaches the game but earns no words in the tip.
    Tell("AddItem", R"({"status": 1, "data": ["1_2_5", "2_30_2", "3_0_2", "3_1_9", "3_1_3", "3_-1_0", "1_x_1",
                                               "1_2", "9_2_5", "1_1_0"]})");
    EXPECT_THAT(game.changes, ElementsAre("add 2 5", "level 30 2", "open 6", "open 9", "open -1", "add 1 0"));
    // All entries of one answer share a single tip, one line for each reward.
    EXPECT_THAT(tips, ElementsAre("恭喜你获得金币x5\n恭喜你升级炮管 x 2级\n恭喜你解锁了2关卡\n恭喜你解锁了5关卡\n"
                                  "恭喜你解锁所有关卡\n"));
    EXPECT_EQ(rewardAnswers, 1);
    EXPECT_EQ(ItemCount(kCoins), 0) << "the SDK layer's item store is not the copy's";
}

TEST_F(CopyRewardTest, WithoutTheGamesBridgeNothingIsGrantedOrClaimed) {
    StartWithGame();
    // The bridge is taken away only after the start, so the copy runs as usual and just the game
    // is gone.
    UDataSupport::Instance = nullptr;
    Tell("giveUserReward", R"({"status": 1, "data": ["1_2_5", "2_30_2"]})");
    Tell("reduceUserItems", "2_3");
    EXPECT_THAT(tips, ElementsAre(""));
    EXPECT_TRUE(UTarvel::CheckChargeValidate("1_2_1")) << "an item that nobody knows allows the charge";
    // The kind 5 is refused where the kind 1 passes, so the lack of a game does not allow every
    // charge.
    EXPECT_FALSE(UTarvel::CheckChargeValidate("5_2_1"));
}

TEST_F(CopyRewardTest, MalformedAnswersChangeNothingAndStopNothing) {
    StartWithGame();
    // The list mixes valid JSON of the wrong shape with broken text: 99999999999 does not fit a
    // 32-bit int, -2147483648 has no positive counterpart in one, "\xff\xfe" is not valid UTF-8,
    // and the long run of '[' would nest 200000 levels deep.
    const std::string rubbish[] = {"",
                                   "not json",
                                   "[1,2]",
                                   "null",
                                   R"({"status": 0, "data": ["1_2_5"]})",
                                   R"({"status": "1", "data": "1_2_5"})",
                                   R"({"status": [], "chargeId": "x", "data": {}})",
                                   R"({"status": 1, "data": [null, [], {}, "1_2_99999999999", "_", "1__"]})",
                                   "2_-2147483648",
                                   "0_5",
                                   "2_",
                                   "||",
                                   "\xff\xfe",
                                   std::string(200000, '['),
                                   std::string(200000, '9')};
    // Each handler gets each text, including those meant for another format, so JSON handlers also
    // see "2_" and the plain-text ones see objects.
    for (const char* handler : {"onGotPackageListData", "giveUserReward", "addUserItem", "OnGotCDKeyData",
                                "reduceUserItems", "discount", "IsCanDoCharge", "IsNameOK", "GetNeverReadMailNum",
                                "CallCommonMethodCallback", "onGotInitLog", "OnGotRankInfo", "LeShiLoginStatus"}) {
        for (const std::string& text : rubbish) {
            Tell(handler, text);
        }
    }
    RunFrames(1);
    EXPECT_THAT(game.changes, IsEmpty());
    // Tips as such are allowed, since a refused name shows one of its own; only a congratulation
    // would mean that something was granted.
    EXPECT_THAT(tips, testing::Not(Contains(testing::HasSubstr("恭喜"))));
    EXPECT_THAT(TakeCalls(), testing::Not(Contains(testing::HasSubstr("doCharge"))));
    EXPECT_EQ(rewardAnswers, 3) << "only the status 1 with a bad list comes through, once for each handler";
}

TEST_F(CopyRewardTest, AnItemTakenAwayIsTakenFromTheGameAndNamed) {
    StartWithGame();
    // The first call leaves 5 - 3 = 2, which is too few for the second. The fake notes a use
    // before it checks the count, so both appear in changes though only one succeeded.
    game.counts[2] = 5;
    Tell("reduceUserItems", "2_3");
    Tell("reduceUserItems", "2_3");
    EXPECT_THAT(game.changes, ElementsAre("use 2 3", "use 2 3"));
    EXPECT_THAT(tips, ElementsAre("消耗金币 x 3")) << "the second could not be taken";
}

TEST_F(CopyRewardTest, ADiscountIsBoughtThroughTheCopysRunnerAndPaysItsOwnGoodsOnlyOnSuccess) {
    // The null answer keeps the host from settling the charge itself, so the test decides when and
    // how each purchase ends.
    StartWithGame(R"({"host": {"answers": {"doCharge": null}}})");
    std::vector<bool> heard;
    const auto hear = [&heard](bool isPaid) { heard.push_back(isPaid); };
    UTarvel::Instance()->CallDiscount(R"({"chargeId": 777, "data": "1_2_9", "reqCode": 3})", hear);
    EXPECT_THAT(TakeCalls(), Contains("doCharge(777)"));
    // The result "4" ends the purchase unpaid and "1" ends it paid. The frame afterwards delivers
    // the message; without it the first purchase would still be running when the next offer comes.
    Java::Send("JavaInterface", "handleResult", "4");
    RunFrames(1);
    // The charge id may also be text: "777" buys the same charge as 777.
    UTarvel::Instance()->CallDiscount(R"({"chargeId": "777", "data": "1_2_9"})", hear);
    Tell("discount", R"({"chargeId": 777, "data": "1_1_50"})");  // turned away: one purchase runs at a time
    Java::Send("JavaInterface", "handleResult", "1");
    RunFrames(1);
    EXPECT_THAT(heard, ElementsAre(false, true));
    EXPECT_THAT(game.changes, ElementsAre("add 2 9")) << "the pending offer keeps its own goods";

    // An offer without a charge id starts no purchase. Had it started one, the paid result below
    // would have added its 9 coins.
    Tell("discount", R"({"data": "1_2_9"})");
    Tell("discount", R"({"chargeId": 777})");
    Java::Send("JavaInterface", "handleResult", "1");
    RunFrames(1);
    EXPECT_EQ(heard.size(), 2U) << "the Java side's own discount has no callback";
    EXPECT_THAT(game.changes, ElementsAre("add 2 9")) << "an offer that names no goods grants none";
    // Two purchases were paid at 6 each: the second offer with a callback and the one without
    // goods. The cancelled offer and the two that never started add nothing.
    EXPECT_FLOAT_EQ(LPayment::TotalPay(), 12);
}

TEST_F(CopyRewardTest, AChargeCheckIsAnsweredToTheMethodThatJavaNames) {
    StartWithGame();
    game.counts[2] = 1;
    // A notice holds the charges, an argument to hand back and the Java method to call, divided by
    // '|'. With one of item 2 held, "1_2_1" is refused, but adding "0_0_0" allows it, so one
    // allowing entry is enough. Item 30 is at level 0, so "2_30_1" passes and "2_30_0" does not.
    // An empty list allows the charge, and entries that cannot be read do not.
    const std::pair<const char*, const char*> cases[] = {
        {"1_2_1|p|allow", "allow('p',false)"},  {"1_2_1,0_0_0|p|allow", "allow('p',true)"},
        {"1_3_1|q|allow", "allow('q',true)"},   {"2_30_1|p|allow", "allow('p',true)"},
        {"2_30_0|p|allow", "allow('p',false)"}, {"3_777_0|p|allow", "allow('p',true)"},
        {"|x|allow", "allow('x',true)"},        {"x_y_z,1_2|p|allow", "allow('p',false)"},
    };
    for (const auto& [notice, call] : cases) {
        Tell("IsCanDoCharge", notice);
        EXPECT_THAT(TakeCalls(), ElementsAre(call)) << notice;
    }
}

TEST_F(CopyRewardTest, TheEditorRedeemsACodeAtTheServer) {
    OneShotServer server("200 OK", R"({"status": 1, "data": ["1_2_5"]})");
    StartWithGame(R"({"services": "Editor"})");
    // The port is set only after the start, so the request that the linker makes on its own does
    // not reach this server in place of the code's.
    Configure(fmt::format(
        R"({{"services": "Editor", "publisher": {{"userServer": "127.0.0.1", "userServerPort": {}}}}})", server.port));
    std::vector<std::string> heard;
    USDKUtils::UCommon::GetCDKeyData(
        "ab c", [&heard](bool ok, const std::string& answer) { heard.push_back(fmt::format("{} {}", ok, answer)); });
    WaitFor([&] { return !heard.empty(); });
    EXPECT_THAT(heard, ElementsAre(R"(true {"status": 1, "data": ["1_2_5"]})"));
    EXPECT_THAT(game.changes, ElementsAre("add 2 5"));
    // The space in the code is sent as %20. Only the two ends of the request are compared, which
    // leaves the headers between them open.
    EXPECT_THAT(server.Finish(), testing::AllOf(testing::StartsWith("POST /bigtolk/getCDKey "),
                                                testing::EndsWith("&uid=100000001&cdkey=ab%20c")));
    Tell("OnGotCDKeyData", R"({"status": 1, "data": ["1_2_5"]})");
    EXPECT_THAT(game.changes, ElementsAre("add 2 5")) << "an answer that comes again grants nothing more";

    USDKLinker::Instance()->testInternetPC = false;
    USDKUtils::UCommon::GetCDKeyData(
        "x", [&heard](bool ok, const std::string& answer) { heard.push_back(fmt::format("{} {}", ok, answer)); });
    // With no network the callback runs inside the call, so there is nothing to wait for.
    EXPECT_EQ(heard.back(), "false 网络异常");
    EXPECT_EQ(tips.back(), "网络异常，请检查你的网络！");
}

}  // namespace
