/*
 * Covers the copy's user, mail, ranking and server data, as the game reaches them through
 * USDKUtils. On the default branch the requests become Java calls and Tell supplies the answers;
 * on the editor's branch they are HTTP posts, answered by a OneShotServer and awaited with
 * WaitFor. Two tests begin with plain Start(), to see what happens while no linker has been
 * placed. Best scores and nicknames go through stored player values, so those tests also look at
 * what was kept.
 */
#include "engine/platform/DateTime.h"
#include "services/rank/LRank.h"
#include "services/utility/URank.h"
#include "services/utility/USDKUtils.h"
#include "state/storage/LPlayerUtils.h"
#include "tests/services/utility/CopyTest.h"
#include "tests/support/OneShotServer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class CopyUserTest : public CopyTest {
protected:
    // Turns each answer into one text such as "true {...}", so flag and content are compared
    // together. The callback holds this fixture and must not be called after it is gone.
    StatusCallback Hear() {
        return [this](bool ok, const std::string& answer) { heard.push_back(fmt::format("{} {}", ok, answer)); };
    }

    /// The editor's branch, with the publisher's user server on a local port.
    void StartInEditor(const OneShotServer& server, const std::string& fields = "{}") {
        // The linker is placed before the port is known, so its own request for the parameters
        // does not go to this server.
        StartCopy(R"({"services": "Editor"})", fields);
        Configure(fmt::format(R"({{"services": "Editor", "publisher": {{"userServer": "127.0.0.1",
                                   "userServerPort": {}}}}})",
                              server.port));
    }

    std::vector<std::string> heard;
};

TEST_F(CopyUserTest, TheCopysUserMailAndPagesAreItsOwnJavaCalls) {
    StartCopy(R"({"host": {"returns": {"getUid": "u7", "getNickNameT": "钢", "getNeverReadMailNum": 3,
                                       "getActivityPage": false}}})");
    PlugInGame();
    game.passedLevel = 6;
    EXPECT_EQ(USDKUtils::UUser::UID(), "u7");
    EXPECT_EQ(USDKUtils::UUser::NickName(), "钢");
    USDKUtils::UUser::UpdateNickName("铁", "123", Hear());
    std::vector<int> counts;
    USDKUtils::UMail::SetMailCountListener([&counts](int count) { counts.push_back(count); });
    // The player's figures are sent again before each page, so the page opens with current values.
    // The level 6 is the fake game's passed level.
    USDKUtils::UMail::ShowMailDialog("normal");
    // The host returns false for the page, and the copy then answers false and shows the tip that
    // the activity is not open yet.
    EXPECT_FALSE(USDKUtils::UCommon::ShowActivityPage(true));
    EXPECT_THAT(
        TakeCalls(),
        ElementsAre("getUid()", "getNickNameT()", "updateUserT('铁','123','IsNameOK')", "getNeverReadMailNum()",
                    "setPlayerScore(0)", "setPlayerDayCharge(0)", "setPlayerTotalPrice(0)", "setPlayerLevel(6)",
                    "setPlayerDropCount('')", "getMailPage('normal')", "setPlayerScore(0)", "setPlayerDayCharge(0)",
                    "setPlayerTotalPrice(0)", "setPlayerLevel(6)", "setPlayerDropCount('')", "getActivityPage()"));
    EXPECT_THAT(counts, ElementsAre(3));
    EXPECT_THAT(tips, ElementsAre("活动暂未开启，敬请期待"));

    Tell("IsNameOK", R"({"status": "0"})");
    Tell("IsNameOK", R"({"status": 1, "nickname": "铁"})");
    // One registered callback heard both answers, so the first one does not use it up. The status
    // may be the text "0" or the number 1.
    EXPECT_THAT(heard, ElementsAre(R"(false {"status": "0"})", R"(true {"status": 1, "nickname": "铁"})"));
    EXPECT_THAT(tips, testing::Contains("用户名带有敏感词，请重新输入！"));
    EXPECT_TRUE(USDKUtils::UUser::IsNicknameMofifed());
    EXPECT_FALSE(UPlayerUtils::HasKey("nickname")) << "only the editor keeps the name itself";
}

TEST_F(CopyUserTest, TheDaysTotalIsAskedOfJavaAndReadWithCare) {
    StartCopy();
    std::vector<std::string> totals;
    UTarvel::Instance()->GetTotelPriceFromServer(DateTime(2027, 3, 1), DateTime(2027, 3, 5),
                                                 [&totals](const std::string& total) { totals.push_back(total); });
    EXPECT_THAT(TakeCalls(), ElementsAre("getTotelPriceT('20270301','20270305','OnGotTotelPriceFromServer')"));
    // A sum is passed on as text, so 12 becomes "12". An object without the sum, or without any
    // data, gives an empty text, while data that is no object and answers that are no object or do
    // not parse give "0".
    for (const char* answer :
         {R"({"data": {"date_sum_pay": 12}})", R"({"data": {}})", R"({"data": 5})", "[1]", "", R"({"status": 1})"}) {
        Tell("OnGotTotelPriceFromServer", answer);
    }
    EXPECT_THAT(totals, ElementsAre("12", "", "0", "0", "0", ""));
}

TEST_F(CopyUserTest, WithoutTheCopyTheUserIsNobodyAndNothingIsAsked) {
    // The SDK layer is started without a linker, so a fallback to it would show up in the call
    // record.
    Start();
    TakeCalls();
    EXPECT_EQ(USDKUtils::UUser::UID(), "");
    USDKUtils::UUser::UpdateNickName("铁", "123", Hear());
    USDKUtils::UMail::SetMailCountListener([](int) { FAIL(); });
    EXPECT_FALSE(USDKUtils::UCommon::ShowActivityPage(true));
    EXPECT_FALSE(USDKUtils::UCommon::GetStartTime());
    // The request is still answered, at once, with false and an empty text, so a waiting caller is
    // not left hanging.
    EXPECT_THAT(heard, ElementsAre("false "));
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(CopyUserTest, TheEditorPostsANewNicknameItselfAndKeepsIt) {
    OneShotServer server("200 OK", R"({"status": 1, "nickname": "铁"})");
    StartInEditor(server, R"({"appId": 5, "chanelId": "0000843"})");
    USDKUtils::UUser::UpdateNickName("铁", "123", Hear());
    WaitFor([&] { return !heard.empty(); });
    EXPECT_THAT(heard, ElementsAre(R"(true {"status": 1, "nickname": "铁"})"));
    EXPECT_EQ(USDKUtils::UUser::NickName(), "铁");
    // The name is sent as its UTF-8 bytes in percent form: 铁 becomes %E9%93%81. The app id and the
    // channel come from the linker's fields.
    EXPECT_THAT(server.Finish(),
                testing::AllOf(StartsWith("POST /user/updateUser "),
                               testing::EndsWith("app_id=5&channel_id=0000843&data=&payLimit=0&uid=100000001"
                                                 "&nickname=%E9%93%81&phone=123")));
    // Without a network the answer comes before the call returns, hence no WaitFor here.
    USDKLinker::Instance()->testInternetPC = false;
    USDKUtils::UUser::UpdateNickName("钢", "1", Hear());
    EXPECT_EQ(heard.back(), "false 网络无连接");
    EXPECT_EQ(tips.back(), "网络无连接!");
}

TEST_F(CopyUserTest, TheEditorFetchesTheActivityRankingForTheCopysBestScores) {
    OneShotServer server("200 OK", R"({"status": 1, "data": {"time": 3660, "images": "p.png", "myrank": null,
                                                              "rank": [{"uid": "a", "nickname": "甲", "score": 9,
                                                                        "rank": 1}]}})");
    StartInEditor(server, R"({"appId": 5})");
    std::vector<std::string> ranks;
    USDKUtils::URankManager::GetGameRank([&ranks](const URankData& data) {
        ranks.push_back(fmt::format("{} {} {}", data.overTime, data.userCount, data.rankUsers.Count()));
    });
    WaitFor([&] { return !ranks.empty(); });
    // 3660 seconds are one hour and one minute, written as 0 days, 1 hour and 1 minute. The answer
    // has no rank of the player's own, and the one entry of the list is still read.
    EXPECT_THAT(ranks, ElementsAre("0天1时1分 100000+ 1"));
    EXPECT_THAT(server.Finish(), StartsWith("POST /bigtolk/getAddRank/?app_id=5 "));

    const URankUser user{.nickName = "甲", .userId = "a", .score = "9", .rank = 1};
    user.LogShow();
    EXPECT_TRUE(LogContains("[nickName:甲 userId:a rank:1 score:9]")) << "an entry shows in the utility library's log";
}

TEST_F(CopyUserTest, TheCopysBestScoresAreSubmittedThroughItsOwnFacade) {
    Start();
    TakeCalls();
    URank::HandlePlayerScoreOnGameOver(50);
    EXPECT_THAT(TakeCalls(), IsEmpty()) << "no copy, so nobody to submit through, though the SDK layer runs";
    PlaceLinker();
    TakeCalls();
    USDKUtils::URankManager::HandlePlayerScoreOnGameOver(60);
    EXPECT_THAT(TakeCalls(),
                ElementsAre("getNickNameT()", StartsWith(R"(addRankDataT('{"score":60,"startTime":"0","nickname":")")));
    EXPECT_EQ(USDKUtils::URankManager::MaxScore(), 60);

    // A new daily record raises the kept best at once, and a lower run leaves it.
    UPlayerUtils::Save("highestDistance_keep", 0.0F);
    // The kept best was just set to 0, so 100 is a record and is stored; 50 then stays below it
    // and answers false.
    EXPECT_TRUE(USDKUtils::URankManager::SaveDistance(100));
    EXPECT_EQ(USDKUtils::URankManager::MaxDistance(), 100);
    EXPECT_FALSE(USDKUtils::URankManager::SaveDistance(50));
    EXPECT_EQ(USDKUtils::URankManager::MaxDistance(), 100);
    EXPECT_EQ(LRank::MaxDistance(), 100) << "both read the same stored values";
}

TEST_F(CopyUserTest, TheServersSwitchesAndDateAreKeptAndAnUnreadableDateIsNone) {
    StartCopy();
    // Once the linker is placed there is a start time, the same one that the copy's instance
    // holds.
    const std::optional<DateTime> started = USDKUtils::UCommon::GetStartTime();
    ASSERT_TRUE(started);
    EXPECT_EQ(*started, UTarvel::Instance()->startTime);
    Tell("onGotPackageListData",
         R"({"status": 1, "param": {"showConfigDialog": 1, "datetimes": "2027-03-05 08:00:00"}})");
    EXPECT_TRUE(USDKUtils::UServerData::isShowConfigDialog);
    EXPECT_EQ(USDKUtils::UServerData::serverDateTime, DateTime(2027, 3, 5, 8, 0, 0));
    // The two unreadable values are treated differently: the switch keeps its last state, but the
    // date is cleared, so an old date is not taken for a current one.
    Tell("onGotPackageListData", R"({"status": 1, "param": {"showConfigDialog": "no", "datetimes": "soon"}})");
    EXPECT_TRUE(USDKUtils::UServerData::isShowConfigDialog) << "an unreadable switch is left as it was";
    EXPECT_FALSE(USDKUtils::UServerData::serverDateTime);
    PlugInGame();
    game.passedLevel = 8;
    EXPECT_EQ(USDKUtils::UCommon::GetGameLevel(true), 8);
    // The fake game says that it is not being played, and the copy then reports -9999 instead of
    // the fake's current level 0.
    EXPECT_EQ(USDKUtils::UCommon::GetGameLevel(false), -9999) << "not in a level";
}

}  // namespace
