/*
 * Checks the SDK layer from its public methods down to the recorded Java calls, on the default
 * settings and on the "Other" and "Editor" branches. Start() boots the game and begins the
 * recording, and TakeCalls() empties the record as it returns it, so a test that compares calls
 * exactly drops those of the boot first. Requests return at once and their answers need a frame,
 * which is why RunFrames stands before the count of the answers.
 */
#include "engine/platform/DateTime.h"
#include "engine/platform/Files.h"
#include "services/ads/VideoPlayerManager.h"
#include "services/config/LPathConfig.h"
#include "services/log/Logment.h"
#include "services/sdk/TarvelManager.h"
#include "services/utility/ULogData.h"
#include "tests/services/sdk/SdkTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// One shared counter serves twenty requests of different kinds. The exact list pins method names,
// argument order and answer handlers, and the count shows that the answers came back.
TEST_F(SdkTest, EachRequestHasJavasArgumentOrderAndHearsItsOwnAnswer) {
    Start();
    int answers = 0;
    const TextCallback hear = [&](const std::string&) { ++answers; };
    TakeCalls();
    Sdk().GetActivityPageData(hear);
    Sdk().getMailList(hear);
    // The list travels as one text joined with '|'.
    Sdk().delMail({"a", "b", "c"}, hear);
    // The pairs go out in the order given, with "z" before "a", so sorting the keys would fail
    // here.
    Sdk().CallCommonMethod("key", {{"z", "1"}, {"a", "2"}}, hear);
    // Dates are written as year, month and day with leading zeros: 2027, 3, 5 becomes 20270305.
    Sdk().GetTotelPriceFromServer(DateTime(2027, 3, 5), DateTime(2027, 11, 6), hear);
    Sdk().GetClipboardContent(hear);
    Sdk().GetGameRank(hear);
    Sdk().addPvpScore(true, 2, 3, 4, hear);
    Sdk().getPvpUserList(hear);
    Sdk().getPvpRank(5, hear);
    Sdk().getPvpUserData("u", hear);
    Sdk().save3V3Score(false, 6, hear);
    Sdk().get3V3Rank(7, hear);
    Sdk().get3V3RandomByRange(hear);
    Sdk().get3V3Top10(hear);
    Sdk().getAllRanks("t", hear);
    Sdk().setAllRanks("t", "v", hear);
    Sdk().checkHeart(hear);
    Sdk().getGameArchive("t", hear);
    Sdk().getArchiveStatus(8, hear);
    // Quotes mark text and bare digits mark numbers, as Describe writes them. The PvP rank 5 is
    // sent as the text '5', while the 3V3 rank 7 stays a number, and booleans become '1' and '0'.
    const std::vector<std::string> expected = {
        "getActivityPageData('OnGotActivityPageData')",
        "getAllMailListT('OnGetMailResult')",
        "delMailT('a|b|c','OnDelMailResultCallback')",
        R"(commonMethodT('key','{"z":"1","a":"2"}','CallCommonMethodCallback'))",
        "getTotelPriceT('20270305','20271106','OnGotTotelPriceFromServer')",
        "getClipboardStr('OnGotClipboardResult')",
        "getAddRankT('0','OnGotRankInfo')",
        "addPvpScoreT('1','2','3','4','OnAddPvpScoreResult')",
        "getPvpUserListT('OnGetPvpUserListResult')",
        "getPvpRankT('5','OnGetPvpRankResult')",
        "getPvpUserDataT('u','OnGetPvpUserDataResult')",
        "save3V3ScoreT('0','6','OnSave3V3ScoreResult')",
        "get3V3RankT(7,'OnGet3V3RankResult')",
        "get3V3RandomByRangeT('OnGet3V3RandomByRangeResult')",
        "get3V3Top10T('OnGet3V3Top10Result')",
        "getAllRanksT('t','OnGetAllRanksResult')",
        "setAllRanksT('t','v','OnSetAllRanksResult')",
        "checkHeartT('OnCheckHeartResult')",
        "getgameArchiveT('t','OnGetGameArchiveResult')",
        "getArchiveStatusT(8,'OnGetArchiveStatusResult')",
    };
    EXPECT_EQ(TakeCalls(), expected);
    RunFrames(1);
    EXPECT_EQ(answers, std::ssize(expected));
}

TEST_F(SdkTest, TheOtherBranchAnswersWithItsFallbacksAndNeverCallsJava) {
    Start(R"({"services": "Other"})");
    EXPECT_EQ(Sdk().getChannelID(), "");
    EXPECT_EQ(Sdk().UID(), "******");
    EXPECT_EQ(Sdk().NickName(), "wan");
    // These calls return nothing, so the empty call record at the end is what checks them.
    TarvelManager::GetInstance().GetCDKey("WELCOME");
    TarvelManager::GetInstance().ShowMailAbout();
    Logment::GetInstance().SendPageLog(false, "开始", "");
    VideoPlayerManager::PlayVideoAds(VideoPosition::主界面插屏);
    EXPECT_THAT(TakeToasts(), ElementsAre("播放成功"));
    RunFrames(2);
    // The advert reports success, yet two frames later no coins have been granted.
    EXPECT_EQ(ItemCount(kCoins), 0);
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(SdkTest, TheUtilityLibraryKeepsItsOwnPagesAndCollectsErrors) {
    Start(R"({"services": "Editor"})");
    Spawn(R"({"LLogPage": 4})");
    // Both libraries' pages are present together with different ids, so a mix-up of the two would
    // show as 4 for 9 or the reverse.
    const Ref<Object> screen = Spawn(R"({"ULogPage": {"pageId": 9}, "UUILogCollect": {}})");
    EXPECT_EQ(LogData::Get(LPayReason::购买物品, 1, 1).pageName, 4);
    EXPECT_EQ(ULogData::Get(LPayReason::购买物品, 1, 1).pageName, 9);
    RunFrames(1);
    Log::Info("fine");
    Log::Error("broken");
    // The file begins with the error although "fine" was logged before it, so ordinary messages
    // are not collected.
    EXPECT_THAT(Files::Read(LPathConfig::getDirPath(ConfigType::IMAGE) + "1001/log.txt").value_or(""),
                StartsWith("broken--------------"));
    // Hiding the screen takes its page away, and the page name falls back to 0.
    screen->Hide();
    EXPECT_EQ(ULogData::Get(LPayReason::购买物品, 1, 1).pageName, 0);
}

}  // namespace
