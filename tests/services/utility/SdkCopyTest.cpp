/*
 * Checks how the copy starts, which parameters it takes from the package answer, and that its
 * state stays apart from that of the SDK layer. A test calls Start() for the SDK layer and
 * PlaceLinker() for the copy, then hands over server answers with Answer() and reads the results
 * from UServerData, UCommon and the recorded calls. Channel rules are tested by changing chanelId
 * on the running linker. The last test needs no engine fixture, only the game bridge.
 */
#include <thread>

#include "engine/scene/World.h"
#include "flow/challenge/PanelBossGoal.h"
#include "framework/utility/panels/UPanelManager.h"
#include "services/sdk/LBaseData.h"
#include "services/utility/UDataSupport.h"
#include "services/utility/UPaymentConfigManager.h"
#include "services/utility/USDKLinker.h"
#include "services/utility/USDKUtils.h"
#include "services/utility/UTarvel.h"
#include "state/storage/LPlayerUtils.h"
#include "tests/services/sdk/SdkTest.h"
#include "tests/services/utility/FakeGame.h"
#include "tests/support/OneShotServer.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class SdkCopyTest : public SdkTest {
protected:
    // The frame after spawning lets the linker start the copy. The calls made by that start stay
    // in the record, because some tests look for exactly those.
    void PlaceLinker(const std::string& fields) {
        Spawn(R"({"USDKLinker": )" + fields + "}");
        RunFrames(1);
    }

    // Goes straight to the copy's handler, since a message sent by object name could reach the SDK
    // layer's object. The handler has finished when this returns, so no frame is needed before a
    // check.
    static void Answer(const std::string& text) {
        const Json argument = text;
        UTarvel::Instance()->CallByName("onGotPackageListData", {&argument, 1});
    }

    static void SendBossPageLog() { USDKUtils::ULogSender::SendPageLog(true, "BossGoal", "Fight", "start"); }
};

TEST_F(SdkCopyTest, WithoutALinkerThePageLogSendsNothing) {
    // Only the SDK layer runs here, and the copy's methods have to cope with having no instance.
    Start();
    TakeCalls();
    EXPECT_FALSE(UTarvel::Instance());
    SendBossPageLog();
    USDKUtils::ULogSender::SendGameOverLog(1, 0, 10, 20, 30, 40);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_FALSE(UTarvel::GetSDKJavaClass());
    EXPECT_FALSE(UTarvel::IsVxGame());
    EXPECT_EQ(USDKUtils::UChannelID::Current(), "");
}

TEST_F(SdkCopyTest, TheBossChallengesPageLogsGoThroughTheCopyAlone) {
    Start();
    TakeCalls();
    PanelBossGoal::SendPageLog("BossPanelBossGoal", "StartBtn", "Boss活动关开始按钮");
    EXPECT_THAT(TakeCalls(), IsEmpty()) << "the SDK layer runs, but the copy does not";
    PlaceLinker("{}");
    TakeCalls();
    PanelBossGoal::SendPageLog("PanelReward", "ChanllengeAgainBtn", "Boss结算再次挑战");
    // The order matters as well as the content: the log is opened, its fields are set one at a
    // time, and sending comes last.
    EXPECT_THAT(TakeCalls(),
                testing::ElementsAre("initLogT(8)", "setPageType(2)", "setPageFrom('PanelReward')",
                                     "setPageTo('ChanllengeAgainBtn')", "setPageRemark('Boss结算再次挑战')",
                                     "sendLogT(8,'OnSendLogResult')"));
}

TEST_F(SdkCopyTest, ALinkerStartsTheCopyWithItsAppId) {
    Start();
    TakeCalls();
    PlaceLinker(R"({"appId": 77})");
    // The record is kept in a variable because taking it empties it, and two checks need it.
    const std::vector<std::string> calls = TakeCalls();
    EXPECT_THAT(calls, Contains("initAPIT(object,77,'')"));
    EXPECT_THAT(calls, Contains("getPacksListT('onGotPackageListData')"));
    EXPECT_TRUE(UTarvel::isAlreadyInited);
    SendBossPageLog();
    EXPECT_THAT(TakeCalls(), AllOf(Contains("setPageFrom('BossGoal')"), Contains("setPageTo('Fight')")));
}

TEST_F(SdkCopyTest, ABuildWithoutThePublisherClassesMakesNoSdkCallButStillLogs) {
    Start();
    TakeCalls();
    PlaceLinker(R"({"appId": 77, "isVxGame": true})");
    // The linker carries an app id as in the test before, so only the isVxGame field can be what
    // holds the call back.
    EXPECT_THAT(TakeCalls(), Not(Contains(HasSubstr("initAPIT"))));
    EXPECT_TRUE(UTarvel::IsVxGame());
    ASSERT_TRUE(UTarvel::Instance()->logSender);
    EXPECT_FALSE(UTarvel::GetSDKJavaClass());
}

TEST_F(SdkCopyTest, ThePackageAnswerFillsOnlyTheCopysParameters) {
    Start();
    PlaceLinker("{}");
    // A copy of the SDK layer's text from before the answers, to show at the end that none of them
    // touched it.
    const std::string before = LBaseData::serverControlData;
    // The last two parse as JSON but have a status that is no number, or a param that is no
    // object.
    for (const char* malformed :
         {"", "not json", "[1,2]", R"({"status": "x", "param": {"a": 1}})", R"({"status": 1, "param": "text"})"}) {
        Answer(malformed);
        EXPECT_TRUE(USDKUtils::UServerData::serverDynamicData.empty()) << malformed;
    }
    EXPECT_FALSE(USDKUtils::UCommon::CanShowLottery());
    Answer(R"({"status": 1, "param": {"ShowCjGifts": 1}})");
    EXPECT_FALSE(USDKUtils::UCommon::CanShowLottery()) << "the SDK layer's switch is not the copy's";
    // "2.5" reads as a float but not as an int, so GetServerParamI falls back to its default 7.
    // The parameter with an empty name is dropped.
    Answer(R"({"status": 1, "param": {"RandomControl": 1, "price": "2.5", "isShowCostConfirm": "no", "": 3}})");
    EXPECT_TRUE(USDKUtils::UCommon::CanShowLottery());
    EXPECT_TRUE(USDKUtils::UServerData::GetServerParamB("RandomControl", false));
    EXPECT_FLOAT_EQ(USDKUtils::UServerData::GetServerParamF("price", 0), 2.5F);
    EXPECT_EQ(USDKUtils::UServerData::GetServerParamI("price", 7), 7);
    EXPECT_TRUE(USDKUtils::UServerData::isNeedCurrencyConfirm) << "on from the start; an unreadable answer leaves it";
    EXPECT_EQ(USDKUtils::UServerData::serverDynamicData.count(""), 0U);
    EXPECT_EQ(LBaseData::serverControlData, before);
    // The log collector is not there at first and appears only once the server asks for it. The
    // switch may be text: "1" counts as on.
    EXPECT_FALSE(World::Find("LogCollection"));
    Answer(R"({"status": 1, "param": {"logCollect": "1"}})");
    EXPECT_TRUE(World::Find("LogCollection"));
}

TEST_F(SdkCopyTest, TheEditorsTestParameterSwitchesOnlyWhatTheCopyReadsApart) {
    Start(R"({"services": "Editor"})");
    // With testInternetPC off, the linker has no server answer of its own that could mix with the
    // ones given below.
    PlaceLinker(R"({"testInternetPC": false, "testParamKey": "isShowCostConfirm", "testParamValue": "0"})");
    Answer(R"({"status": 1, "param": {"RandomControl": 1, "appLog": 3}})");
    // The switch is on by default and the answer does not mention it, so it was the test value "0"
    // that turned it off.
    EXPECT_FALSE(USDKUtils::UServerData::isNeedCurrencyConfirm);
    EXPECT_EQ(USDKUtils::UServerData::serverDynamicData.count("isShowCostConfirm"), 0U) << "it is no server parameter";
    // This parameter is also kept among the stored player values.
    EXPECT_EQ(LPlayerUtils::GetInt("appLog"), 3);
    EXPECT_TRUE(LogContains("RandomControl ==> 1"));

    // Parameters are read in the order of the answer: "a" is taken, the null at "b" stops the
    // loop, and "c" keeps its default of 0.
    Answer(R"({"status": 1, "param": {"a": 1, "b": null, "c": 2}})");
    EXPECT_EQ(USDKUtils::UServerData::GetServerParamI("a", 0), 1);
    EXPECT_EQ(USDKUtils::UServerData::GetServerParamI("c", 0), 0) << "a null parameter ends the reading there";
}

TEST_F(SdkCopyTest, OnlyTheSevenNinesChannelLogsTheParametersOnTheDevice) {
    Start();
    PlaceLinker("{}");
    for (const char* channel : {"999999", "9999999"}) {
        USDKLinker::Instance()->chanelId = channel;
        // Without clearing, a line from an earlier channel or from the start could count for the
        // next one.
        logLines.clear();
        Answer(R"({"status": 1, "param": {"RandomControl": 1}})");
        EXPECT_EQ(LogContains("RandomControl ==> 1"), std::string(channel) == "9999999") << channel;
    }
}

TEST_F(SdkCopyTest, TheSevenNinesChannelCollectsLogsFromTheStart) {
    // The channel id comes from the host and must be set before the start, because the collector
    // is created without any server answer.
    Start(R"({"host": {"returns": {"getChannelId": "9999999"}}})");
    PlaceLinker("{}");
    EXPECT_TRUE(World::Find("LogCollection"));
    EXPECT_FALSE(UTarvel::IsTestChannel());
}

TEST_F(SdkCopyTest, OnlySixNinesIsTheCopysTestChannel) {
    Start();
    PlaceLinker("{}");
    // Neither a seventh nine nor one too few will do, and an empty channel is no test channel
    // either.
    const std::pair<const char*, bool> cases[] = {{"999999", true}, {"9999999", false}, {"", false}, {"99999", false}};
    for (const auto& [channel, isTest] : cases) {
        USDKLinker::Instance()->chanelId = channel;
        EXPECT_EQ(UTarvel::IsTestChannel(), isTest) << channel;
    }
}

TEST_F(SdkCopyTest, OnlyTheCopysTestChannelShowsTipsThroughTheUtilityPanelManager) {
    Start();
    PlaceLinker("{}");
    std::vector<std::string> tips;
    // The first call builds the manager, which sets its own handler; the test's handler would be
    // replaced if it were set before that.
    UPanelManager::Instance()->ShowTips("");
    UPanelManager::Instance()->ShowTipEvent = [&tips](const std::string& text) { tips.push_back(text); };
    for (const char* channel : {"999999", "9999999", ""}) {
        USDKLinker::Instance()->chanelId = channel;
        USDKUtils::ShowTipsOnTestChannel(fmt::format("on {}", channel));
    }
    EXPECT_THAT(tips, testing::ElementsAre("on 999999"));
}

TEST_F(SdkCopyTest, PurchasesAreConfirmedOnTheCopysChannelOrAsTheServerSays) {
    Start();
    PlaceLinker("{}");
    // The first two channels confirm even when the server sends 0. Elsewhere 0 switches the
    // confirmation off, and a value that is absent or cannot be read leaves it on.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"0002275", R"({"ShowBtUI": 0})", true},   {"0002427", R"({"ShowBtUI": 0})", true},
        {"0000843", R"({"ShowBtUI": 0})", false},  {"0000843", R"({"other": 1})", true},
        {"0000843", R"({"ShowBtUI": "x"})", true},
    };
    for (const auto& [channel, param, isConfirmed] : cases) {
        // The ShowBtUI of the case before could otherwise still decide a case that does not send
        // one.
        USDKUtils::UServerData::serverDynamicData.clear();
        Answer(fmt::format(R"({{"status": 1, "param": {}}})", param));
        USDKLinker::Instance()->chanelId = channel;
        EXPECT_EQ(USDKUtils::UCommon::UseValidateUI(), isConfirmed) << channel << param;
        EXPECT_EQ(USDKUtils::UCommon::UseValidateUI(true), isConfirmed) << "no special user without a payment SDK";
    }
    // The loop ended on channel 0000843, which the copy counts as Qihoo; the SDK layer's channel
    // was not changed by it.
    EXPECT_TRUE(USDKUtils::UChannelID::IsQihoo());
    EXPECT_FALSE(LChannelID::IsQihoo()) << "the copy's channel is its own";
}

TEST_F(SdkCopyTest, ALinkerLoadsTheCopysPrices) {
    // The item names charge 777 in its content and has no price there. The price of 3 comes from
    // the charges list, joined by that id.
    WriteContent("tables/CFG/UDatapayConfig.json", R"({"items": [{"itemId": 50, "content": "1_1_0_0__0_0_777_"}],
        "charges": [{"cId": 777, "money": 3}]})");
    Start();
    EXPECT_FALSE(UPaymentConfigManager::GetPayConfig(50));
    PlaceLinker("{}");
    ASSERT_TRUE(UPaymentConfigManager::GetPayConfig(50));
    EXPECT_FLOAT_EQ(UPaymentConfigManager::GetPayConfig(50)->datas[0].priceInRMB, 3);
}

TEST_F(SdkCopyTest, TheEditorAsksTheServerForTheParametersByHttp) {
    OneShotServer server("200 OK", R"({"status": 1, "param": {"RandomControl": "1"}})");
    Start(R"({"services": "Editor"})");
    // The port is known only once the server runs, and it has to be configured before the linker
    // is placed, since placing it sends the request.
    Configure(fmt::format(
        R"({{"services": "Editor", "publisher": {{"userServer": "127.0.0.1", "userServerPort": {}}}}})", server.port));
    TakeCalls();
    PlaceLinker(R"({"appId": 55, "chanelId": "0000843", "testParamKey": "extra", "testParamValue": "7"})");
    // The answer comes over the network, so frames run until the parameters are filled, with 5000
    // as the limit. The checks below then fail instead of the test hanging.
    for (int frame = 0; frame < 5000 && USDKUtils::UServerData::serverDynamicData.empty(); ++frame) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(USDKUtils::UServerData::GetServerParamB("RandomControl", false));
    EXPECT_EQ(USDKUtils::UServerData::serverDynamicData.count("extra"), 0U) << "the test parameter is no server's";
    EXPECT_THAT(server.Finish(),
                AllOf(testing::StartsWith("POST /bigtolk/getPacksList/ "),
                      testing::EndsWith("app_id=55&channel_id=0000843&data=&payLimit=0&uid=100000001")));
    // The HTTP request replaces the Java call on this branch and does not come on top of it.
    EXPECT_THAT(TakeCalls(), Not(Contains(HasSubstr("getPacksListT"))));
}

TEST(InnerDataTest, ChangesGoThroughTheGameAndOnlyRealChangesAnswerTrue) {
    // With no game plugged in, a change is refused and a count reads as 0.
    EXPECT_FALSE(UInnerDataManager::ChangeItemCount(2, 5));
    EXPECT_EQ(UInnerDataManager::GetItemCount(2), 0);
    FakeGame game;
    UDataSupport::Instance = &game;
    // The cases build on each other: 0 + 5 = 5, then 5 - 3 = 2, then taking 5 from 2 is refused
    // and leaves 2. A change of 0 answers true.
    const std::tuple<int, bool, int> cases[] = {{5, true, 5}, {-3, true, 2}, {-5, false, 2}, {0, true, 2}};
    for (const auto& [change, answer, left] : cases) {
        EXPECT_EQ(UInnerDataManager::ChangeItemCount(UConstants::COIN_ID, change), answer) << change;
        EXPECT_EQ(game.CoinCount(), left) << change;
    }
    // Using none succeeds even though the game holds no diamonds.
    EXPECT_TRUE(game.UseDiamond(0));
    // The fake game is a local variable, so the shared pointer to it has to be cleared before the
    // test ends.
    UDataSupport::Instance = nullptr;
}

}  // namespace
