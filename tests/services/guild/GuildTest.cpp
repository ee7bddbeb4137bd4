/*
 * Checks how guild requests cross into Java and how their answers return. A request with a
 * callback carries a receiver's name as its last argument; Java sends OnResult to that name, and
 * the callback hears the text once a frame has run. When the call can't be made or throws, the
 * callback hears empty text before the request returns. StartWith has to come first, because it
 * boots the services and empties the list that TakeCalls hands out.
 */
#include "engine/platform/DateTime.h"
#include "engine/scene/World.h"
#include "services/guild/LAllianceInf.h"
#include "tests/services/sdk/SdkTest.h"

namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

class GuildTest : public SdkTest {
protected:
    // Calls made during the start are thrown away, so the first list a test takes holds its own
    // requests.
    void StartWith(const std::string& settings = "{}") {
        Start(settings);
        TakeCalls();
    }

    TextCallback Hear() {
        return [this](const std::string& answer) { heard.push_back(answer); };
    }

    // Takes the last quoted argument: in f(7,'cb_1') the search stops at the last comma and quote,
    // and the text after them loses its closing quote and bracket, which leaves cb_1. The receiver
    // must follow another argument, since the search needs that comma.
    static std::string ReceiverOf(const std::string& call) {
        const size_t start = call.rfind(",'") + 2;
        return call.substr(start, call.size() - start - 2);
    }

    std::vector<std::string> heard;
};

TEST_F(GuildTest, CallsNameTheirReceiverLast) {
    StartWith();
    LAllianceInf& guilds = LAllianceAPI::Instance();
    guilds.createAlliance("钢铁", "icon3", 500, Hear());
    guilds.accessJoinAlliance(7, "u2", 90, Hear());
    guilds.queryChatServerId(Hear());
    guilds.uploadOpenAllianceRedPack(7, "u3", "2027-03-05", {});
    // The fields go in as name, level and come out as level, name, because the JSON is ordered by
    // key. With no callback there is no receiver to name, so the last argument is ''.
    dynamic_cast<LAllianceAndroid&>(guilds).queryAlliance({{"name", "钢"}, {"level", "2"}}, {});
    const std::vector<std::string> calls = TakeCalls();
    EXPECT_THAT(calls, ElementsAre(MatchesRegex("createAlliance\\('钢铁','icon3',500,'createAlliance_Result_Callback_"
                                                "[0-9]+'\\)"),
                                   MatchesRegex("accessJoinAlliance\\(7,'u2',90,'accessJoinAlliance_Result_Callback_"
                                                "[0-9]+'\\)"),
                                   MatchesRegex("queryChatServerId\\('queryChatServerId_Result_Callback_[0-9]+'\\)"),
                                   "uploadOpenAllianceRedPack(7,'u3','2027-03-05','')",
                                   R"(queryAlliance('{"level":"2","name":"钢"}',''))"));
    // Three of the five requests brought a callback, hence three answers. A receiver is gone once
    // it has delivered its answer.
    RunFrames(1);
    EXPECT_THAT(heard, testing::Each(R"({"status":0})"));
    EXPECT_EQ(heard.size(), 3U);
    EXPECT_FALSE(World::Find(ReceiverOf(calls[0])));
}

TEST_F(GuildTest, ReceiversOfOneTickHearOnlyTheirOwnAnswer) {
    StartWith(R"({"host": {"answers": {"getAllianceUsers": null}}})");
    // Both requests are made at the same set time, so receiver names built from the time alone
    // would be equal and the answers would mix.
    WallClock::Set(DateTime(2027, 3, 5));
    LAllianceAPI::Instance().getAllianceUsers(1, [&](const std::string& answer) { heard.push_back("1:" + answer); });
    LAllianceAPI::Instance().getAllianceUsers(2, [&](const std::string& answer) { heard.push_back("2:" + answer); });
    const std::vector<std::string> calls = TakeCalls();
    ASSERT_EQ(calls.size(), 2U);
    ASSERT_NE(ReceiverOf(calls[0]), ReceiverOf(calls[1]));
    Java::Send(ReceiverOf(calls[1]), "OnResult", "b");
    Java::Send(ReceiverOf(calls[0]), "OnResult", "a");
    RunFrames(1);
    EXPECT_THAT(heard, ElementsAre("2:b", "1:a"));
}

TEST_F(GuildTest, AMissingClassIsLookedForAgainAtTheNextCall) {
    StartWith(R"({"host": {"missingClasses": ["com.tarv.gamecenter.sdk.offline.api.AllianceAPI"]}})");
    LAllianceAPI::Instance().queryUserAllianceId(Hear());
    EXPECT_THAT(heard, ElementsAre(""));
    EXPECT_THAT(TakeCalls(), testing::IsEmpty());
    // The failed lookup must not be remembered: once the class can be found, the same instance
    // makes the call.
    Configure(R"({"host": {"missingClasses": []}})");
    LAllianceAPI::Instance().queryUserAllianceId(Hear());
    EXPECT_THAT(TakeCalls(), ElementsAre(testing::StartsWith("queryUserAllianceId('queryUserAllianceId_Result_")));
}

TEST_F(GuildTest, AFailedCallAnswersAtOnceAndOnlyOnce) {
    StartWith(R"({"host": {"returns": {"leaveAlliance": {"throws": "gone"}}}})");
    LAllianceAPI::Instance().leaveAlliance(3, "u", Hear());
    EXPECT_THAT(heard, ElementsAre(""));
    const std::vector<std::string> calls = TakeCalls();
    ASSERT_EQ(calls.size(), 1U);
    // The throw has already used up the callback, so a later answer under the same receiver name
    // adds nothing.
    Java::Send(ReceiverOf(calls[0]), "OnResult", "late");
    RunFrames(2);
    EXPECT_THAT(heard, ElementsAre(""));
}

TEST_F(GuildTest, OffThePhoneNothingReachesJava) {
    StartWith(R"({"services": "Editor"})");
    LAllianceAPI::Instance().getAllAlliance(Hear());
    LAllianceDef fallback;
    fallback.createAlliance("a", "b", 1, Hear());
    fallback.queryChatServerId({});
    EXPECT_THAT(heard, ElementsAre("", ""));
    EXPECT_TRUE(LogContains("createAlliance >>> Not imple on this platform"));
    EXPECT_THAT(TakeCalls(), testing::IsEmpty());
}

TEST_F(GuildTest, SignaturesFollowTheArguments) {
    // A string becomes Ljava/lang/String; and an int becomes I, with one more String at the end
    // for the receiver, so an empty list still gives one. A float or an empty value makes the
    // whole signature empty.
    EXPECT_EQ(LAllianceAndroid::Signature({std::string("a"), std::string("b"), 1}),
              "(Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;)V");
    EXPECT_EQ(LAllianceAndroid::Signature({}), "(Ljava/lang/String;)V");
    EXPECT_EQ(LAllianceAndroid::Signature({1, 2.5F}), "");
    EXPECT_EQ(LAllianceAndroid::Signature({JavaValue()}), "");
}

}  // namespace
