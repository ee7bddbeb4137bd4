/*
 * Checks the leaderboard bridge: submitting a score, fetching a board and reading the answers,
 * first through Java and then through the editor's test server. A submit hands its callback two
 * scores and the raw answer; a fetch hands over a parsed board that also keeps the raw text. Where
 * neither Java nor a server can be asked, the callback is still called at once, with -1 or an
 * empty board. The last tests cover the server test component that does the posting.
 */
#include "services/rank/LCommonRank.h"
#include "tests/services/rank/BridgeTest.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

// Holds the latest answer to a submit and how many have come in, so a test can tell a repeated
// answer from none at all.
struct Submitted {
    float score = 0;
    float scoreExt = 0;
    std::string data;
    int count = 0;
};

// The callback keeps a reference, so the record must outlive the request. The new count is worked
// out from the old record before that is overwritten.
LCommonRank::SetCallback Into(Submitted& heard) {
    return [&heard](float score, float scoreExt, const std::string& data) {
        heard = {score, scoreExt, data, heard.count + 1};
    };
}

TEST_F(BridgeTest, BoardRequestsReachJavaWithTheirArgumentsInOrder) {
    StartOnDevice("setRanksT");
    Submitted heard;
    // Without a second score -1 is sent in its place, so Java gets the same five arguments from
    // both forms.
    LCommonRank::Instance()->SetRanks("week", 120.5F, "{}", Into(heard));
    LCommonRank::Instance()->SetRanks("week", 3, 4, "", Into(heard));
    qix::CommonRank::Instance()->GetRanks("all", 10, "{\"a\":1}", {});
    EXPECT_THAT(TakeCalls(), ElementsAre("setRanksT('week',120.5,-1,'{}','OnSetRanksCallback')",
                                         "setRanksT('week',3,4,'','OnSetRanksCallback')",
                                         R"(getRanksT('all',10,'{"a":1}','OnGetRanksCallback'))"));
    EXPECT_NE(LCommonRank::Instance(), qix::CommonRank::Instance());
    // Java addresses its answers to an object by name, so the board has to sit on the object of
    // that name to hear them.
    EXPECT_EQ(LCommonRank::Instance()->Owner().Name(), LTarvel::kObjectName);
}

TEST_F(BridgeTest, ASubmitAnswerGivesTheServersScores) {
    StartOnDevice("setRanksT");
    Submitted heard;
    // One request serves all the answers below: its callback stays in place and hears each of them
    // until another submit replaces it.
    LCommonRank::Instance()->SetRanks("week", 1, "", Into(heard));
    struct Case {
        const char* answer;
        float score;
        float scoreExt;
    };
    // A score that is missing, or an answer that can't be read, gives -1, and a number written as
    // text is accepted. The raw answer is handed on in each case.
    const Case cases[] = {
        {"", -1, -1},
        {"{", -1, -1},
        {"[1]", -1, -1},
        {R"({"data":[1]})", -1, -1},
        {R"({"status":1,"data":{"score":120}})", 120, -1},
        {R"({"data":{"score":"7.5","score_ext":3}})", 7.5F, 3},
    };
    for (const Case& expected : cases) {
        Tell("OnSetRanksCallback", expected.answer);
        EXPECT_EQ(heard.score, expected.score) << expected.answer;
        EXPECT_EQ(heard.scoreExt, expected.scoreExt) << expected.answer;
        EXPECT_EQ(heard.data, expected.answer);
    }
    const int answered = heard.count;
    // A score that is present but null, not a number or not finite is another matter: the callback
    // isn't called at all, so the count must not move.
    for (const char* refused : {R"({"data":{"score":null}})", R"({"data":{"score":1,"score_ext":"high"}})",
                                R"({"data":{"score":"nan"}})", R"({"data":{"score":"-inf"}})"}) {
        Tell("OnSetRanksCallback", refused);
    }
    EXPECT_EQ(heard.count, answered);
}

TEST_F(BridgeTest, AFetchAnswerKeepsTheEntriesItCanRead) {
    const CommonRankData board = LCommonRank::ParseCommonRankData(
        R"({"myRank":{"uid":"me","rank":"4","score":"9.5"},
            "data":[{"uid":"a","nickname":"甲","rank":"first","score":"lots","score_ext":2},7,{"nickname":null},null,
                    {"score":"inf","score_ext":"nan"}]})");
    ASSERT_TRUE(board.myRank);
    EXPECT_EQ(board.myRank->rankNum, 4);
    EXPECT_EQ(board.myRank->score, 9.5F);
    EXPECT_EQ(board.myRank->scoreExt, -1);
    // Of the five entries the 7 and the null are no objects and are dropped, which leaves three. A
    // missing number reads as -1, while one that is present but unreadable or not finite reads as
    // 0.
    ASSERT_EQ(board.ranks.Count(), 3);
    EXPECT_EQ(board.ranks[0].ToString(), "用户ID => a\n昵称 => 甲\n名次 => 0\n分数 => 0\n其他 => 2\n");
    EXPECT_EQ(board.ranks[1].ToString(), "用户ID => \n昵称 => \n名次 => -1\n分数 => -1\n其他 => -1\n");
    EXPECT_EQ(board.ranks[2].score, 0);
    EXPECT_EQ(board.ranks[2].scoreExt, 0);
    // The last text has the right keys holding the wrong kinds, an array for the player and an
    // object for the list. It is treated like no data, with the text still kept.
    for (const char* unread : {"", "{", "[]", R"({"myRank":[],"data":{}})"}) {
        const CommonRankData empty = LCommonRank::ParseCommonRankData(unread);
        EXPECT_EQ(empty.data, unread);
        EXPECT_FALSE(empty.myRank) << unread;
        EXPECT_THAT(empty.ranks, IsEmpty()) << unread;
    }
}

TEST_F(BridgeTest, TheEditorWithoutAServerTestAnswersAtOnceEmpty) {
    OneShotServer server("200 OK");
    StartInEditor(server, false);
    Submitted heard;
    LCommonRank::Instance()->SetRanks("week", 1, "", Into(heard));
    EXPECT_EQ(heard.count, 1);
    EXPECT_EQ(heard.score, -1);
    EXPECT_EQ(heard.data, "");
    int fetched = 0;
    LCommonRank::Instance()->GetRanks("week", 3, "", [&](const CommonRankData& board) {
        // Adds 1 for an empty board and 100 for any other, so a total of 1 proves both that the
        // callback ran once and that the board was empty.
        fetched += board.data.empty() && board.ranks.empty() ? 1 : 100;
    });
    EXPECT_EQ(fetched, 1);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    EXPECT_EQ(server.Finish(), "");
}

TEST_F(BridgeTest, TheEditorPostsAFetchToTheTestApi) {
    OneShotServer server("200 OK", R"({"data":[{"uid":"u","rank":1,"score":5}]})");
    StartInEditor(server);
    List<CommonRankItem> ranks;
    LCommonRank::Instance()->GetRanks("week", 10, "{}", [&](const CommonRankData& board) { ranks = board.ranks; });
    RunUntil([&] { return !ranks.empty(); });
    ASSERT_EQ(ranks.Count(), 1);
    EXPECT_EQ(ranks[0].uid, "u");
    // The match starts at the blank line after the headers and so covers the whole body: the
    // common fields first, then those of the request, with reserved characters escaped.
    EXPECT_THAT(server.Finish(),
                AllOf(StartsWith("POST /ranks/getRanks "),
                      EndsWith("\r\n\r\nchannel_id=9000000&app_id=1001&guid=%2A%2A%2A&version=1&unlock=1&rank_type="
                               "week&black_ext_rules=%7B%7D&limit=10")));
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(BridgeTest, TheEditorRenamesThePlayerThroughTheTestApi) {
    OneShotServer server("200 OK", R"({"status":1,"nickname":"铁翼"})");
    StartInEditor(server);
    // Stays unset until the callback runs, so a refusal can be told from an answer that hasn't
    // come.
    std::optional<bool> renamed;
    Sdk().UpdateNickName("铁翼", "", [&](bool succeeded, const std::string&) { renamed = succeeded; });
    RunUntil([&] { return renamed.has_value(); });
    EXPECT_EQ(renamed, true);
    // The new name is also kept on this side once the server has accepted it.
    EXPECT_EQ(Sdk().NickName(), "铁翼");
    EXPECT_THAT(
        server.Finish(),
        AllOf(StartsWith("POST /user/updateUser "),
              EndsWith("\r\n\r\nchannel_id=9000000&app_id=1001&guid=%2A%2A%2A&version=1&unlock=1&nickname=%E9%93%"
                       "81%E7%BF%BC&phone=")));
}

TEST_F(BridgeTest, TheSecondSdksServerTestNamesItsOwnIdentity) {
    OneShotServer server("500 Internal Server Error", "down");
    StartInEditor(server, false);
    const Ref<qix::ServerTest> test = Spawn(R"({"qix::ServerTest": {}})")->Get<qix::ServerTest>();
    ASSERT_EQ(qix::ServerTest::Instance(), test);
    // The two server tests are separate: having the second in the scene doesn't provide the first,
    // whose absence is still logged.
    EXPECT_FALSE(LServerTest::Instance());
    EXPECT_TRUE(LogContains("你可以在场景中挂载LServerTest脚本，用来在PC上测试服务器的一些访问请求,手机无效"));
    // The expected answer is empty text, so an optional is needed to see that it has arrived.
    std::optional<std::string> heard;
    // The given version doesn't replace the common one. Both are sent, the given one last, as the
    // end of the body shows.
    test->getFromServer_("a/b", {{"version", "2"}}, [&](const std::string& answer) { heard = answer; });
    RunUntil([&] { return heard.has_value(); });
    EXPECT_EQ(heard, "");  // a failed transfer still answers, with what body it has
    EXPECT_THAT(server.Finish(),
                AllOf(StartsWith("POST /a/b "),
                      EndsWith("\r\n\r\nchannel_id=9000000&app_id=0&guid=&version=1&unlock=1&version=2")));
}

TEST_F(BridgeTest, AServerTestSendsNothingWithoutACallbackOrOffTheEditor) {
    OneShotServer server("200 OK");
    StartInEditor(server);
    LServerTest::Instance()->getFromServer_("a", {}, {});
    // The component is still in the scene, but it posts in the editor only. Off it the callback
    // isn't called either, so a caller can't wait for it.
    Configure(R"({"services": "Device"})");
    bool heard = false;
    LServerTest::Instance()->getFromServer_("a", {}, [&](const std::string&) { heard = true; });
    RunFrames(3);
    EXPECT_FALSE(heard);
    EXPECT_EQ(server.Finish(), "");
}

TEST_F(BridgeTest, WithoutTheSdksObjectABoardAnswersAtOnceUnanswered) {
    // Start is left out on purpose: the services are set to the device, but the SDK's object
    // doesn't exist. The board then lives on an object of another name, where Java's answers
    // couldn't find it, so it answers by itself.
    Configure(R"({"services": "Device"})");
    Submitted heard;
    LCommonRank::Instance()->SetRanks("week", 5, "", Into(heard));
    EXPECT_EQ(heard.count, 1);
    EXPECT_EQ(heard.score, -1);
    EXPECT_EQ(heard.data, "");
    EXPECT_NE(LCommonRank::Instance()->Owner().Name(), LTarvel::kObjectName);
}

}  // namespace
