/*
 * Checks the duel bridge on both of its routes. On the device a request becomes a Java call that
 * names a fixed callback method, and the answer comes back through that method. In the editor the
 * request is posted to a test server if a server test is in the scene, and is otherwise answered
 * on the spot. Generic requests share one callback method, so their answers are told apart by the
 * actionCode they carry.
 */
#include "services/rank/LCommonPVPRank.h"
#include "tests/services/rank/BridgeTest.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

TEST_F(BridgeTest, DuelRequestsReachJavaWithTheirArgumentsInOrder) {
    StartOnDevice("getCommonDataT");
    std::vector<std::string> heard;
    const TextCallback hear = [&](const std::string& answer) { heard.push_back(answer); };
    LCommonPVPRank& duels = *LCommonPVPRank::Instance();
    duels.SetPvpArchive(R"({"tank":3})", hear);
    duels.GetPvpArchive("season", hear);
    duels.GetPvpRank("season", 1, 50, true, hear);
    duels.SetPvpRank("season", -2.5F, hear);
    duels.GetPvpRival("season", "u9", hear);
    duels.getPvpNearUsers("season", 300, hear);
    // Absent parameters are sent as empty text. Given ones, as in the last request, keep their
    // order, z before a.
    duels.getCommonPVPData("a", std::nullopt, hear);
    qix::CommonPVPRank::Instance()->GetPvpUserList("s", 1, hear);
    qix::CommonPVPRank::Instance()->getCommonPVPData("b", LCommonPVPRank::Params{{"z", "1"}, {"a", "2"}}, hear);
    EXPECT_THAT(TakeCalls(), ElementsAre(R"(setPvpArchiveT('{"tank":3}','OnSetPvpArchiveCallback'))",
                                         "getPvpArchiveT('season','OnGetPvpArchiveCallback')",
                                         "getPvpRankT('season',1,50,true,'OnGetPvpRankCallback')",
                                         "setPvpRankT('season',-2.5,'OnSetPvpRankCallback')",
                                         "getPvpRivalT('season','u9','OnGetPvpRivalCallback')",
                                         "getPvpNearUsersT('season',300,'OnGetPvpNearUsersCallback')",
                                         "getCommonDataT('a','','OnGetCommonPVPDataCallback')",
                                         "getPvpNearUsersT('s',1,'OnGetPvpNearUsersCallback')",
                                         R"(getCommonDataT('b','{"z":"1","a":"2"}','OnGetCommonPVPDataCallback'))"));
    RunFrames(1);
    // The host refuses each, and each answer is passed on unread. Both copies sit on "SDKLinkUI", so both hear
    // the two answers to the near-users requests.
    EXPECT_THAT(heard, testing::Each(R"({"status":0})"));
    // Five requests are heard once each, and the two near-users answers are heard by both copies,
    // which makes 5 + 4 = 9. The two generic requests are held and add nothing.
    EXPECT_EQ(heard.size(), 9U);
}

TEST_F(BridgeTest, GenericAnswersFindTheirCallbackByAction) {
    StartOnDevice("getCommonDataT");
    std::string heard;
    LCommonPVPRank& duels = *LCommonPVPRank::Instance();
    duels.getCommonPVPData("a", std::nullopt, [&](const std::string& answer) { heard += "a:" + answer + ";"; });
    duels.getCommonPVPData("b", std::nullopt, [&](const std::string& answer) { heard += "b:" + answer + ";"; });
    // The answer for b comes first and must not reach the callback of a. The rest name an action
    // nobody asked for, name none, or aren't readable objects, and they are dropped without a
    // call.
    for (const char* answer : {R"({"actionCode":"b","n":1})", R"({"actionCode":"a"})", R"({"actionCode":"c"})",
                               R"({"actionCode":null})", R"({"actionCode":""})", R"({"n":1})", "[]", "{", ""}) {
        Tell("OnGetCommonPVPDataCallback", answer);
    }
    EXPECT_EQ(heard, R"(b:{"actionCode":"b","n":1};a:{"actionCode":"a"};)");
}

TEST_F(BridgeTest, TheEditorWithoutAServerTestAnswersDuelsItself) {
    OneShotServer server("200 OK");
    StartInEditor(server, false);
    std::vector<std::string> heard;
    const TextCallback hear = [&](const std::string& answer) { heard.push_back(answer); };
    LCommonPVPRank::Instance()->getCommonPVPData("a", std::nullopt, hear);
    LCommonPVPRank::Instance()->GetPvpRival("s", "u", hear);
    // A generic request gets an object with its own action, while the rival request gets empty
    // text. Both arrive without a frame being run, and the server sees no request.
    EXPECT_THAT(heard, ElementsAre(R"({"actionCode":"a"})", ""));
    EXPECT_EQ(server.Finish(), "");
}

TEST_F(BridgeTest, TheEditorPostsARankRequestToTheTestApi) {
    OneShotServer server("200 OK", "rank list");
    StartInEditor(server);
    std::string heard;
    LCommonPVPRank::Instance()->GetPvpRank("s", 2, 9, true, [&](const std::string& answer) { heard = answer; });
    RunUntil([&] { return !heard.empty(); });
    EXPECT_EQ(heard, "rank list");
    // The request's own fields follow the common ones: 2 and 9 become startR and endR, and the
    // true flag is sent as old=1.
    EXPECT_THAT(server.Finish(), AllOf(StartsWith("POST /commonpvp/getRank "),
                                       EndsWith("&version=1&unlock=1&startR=2&endR=9&type=s&old=1")));
}

TEST_F(BridgeTest, TheEditorMarksAGenericAnswerWithItsAction) {
    OneShotServer server("200 OK", R"({"status":1,"actionCode":"other"})");
    StartInEditor(server);
    std::string heard;
    LCommonPVPRank::Instance()->getCommonPVPData("a&b", LCommonPVPRank::Params{{"k", "v"}},
                                                 [&](const std::string& answer) { heard = answer; });
    RunUntil([&] { return !heard.empty(); });
    // The server's actionCode is replaced by the action that was asked for, since the callback is
    // found by it. In the posted form the & of the action is escaped as %26, or it would split the
    // field in two.
    EXPECT_EQ(heard, R"({"status":1,"actionCode":"a&b"})");
    EXPECT_THAT(server.Finish(), EndsWith("&unlock=1&action=a%26b&param=%7B%22k%22%3A%22v%22%7D"));
}

TEST_F(BridgeTest, TheEditorDropsAGenericAnswerThatIsNoObject) {
    OneShotServer server("200 OK", "[1]");
    StartInEditor(server);
    int heard = 0;
    LCommonPVPRank::Instance()->getCommonPVPData("a", std::nullopt, [&](const std::string&) { ++heard; });
    int frames = 0;
    // Silence is what is tested here, so the wait can't end on an answer; it runs 200 frames and
    // stops. The request that Finish returns shows that the server was in fact asked.
    RunUntil([&] { return ++frames > 200; });
    const std::string request = server.Finish();
    EXPECT_THAT(request, StartsWith("POST /commonpvp/commonInterface "));
    EXPECT_EQ(heard, 0);
}

}  // namespace
