/*
 * Checks how LRank keeps a daily and a lasting best, submits scores to Java and turns a ranking
 * answer into an LRankData. Tests that need the game go through StartOn, which sets the clock
 * before starting because the daily bests depend on the date. Fetch then makes the request and
 * plays the answer itself through OnGotRankInfo, while TakeSubmits picks the submitted scores out
 * of the recorded Java calls. The daily bests are static members of LRank with stored copies
 * behind them, so a test that changes the clock or the store calls LRank::Read before looking at
 * them.
 */
#include "engine/platform/DateTime.h"
#include "services/rank/LRank.h"
#include "state/storage/LPlayerUtils.h"
#include "tests/services/sdk/SdkTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RankTest : public SdkTest {
protected:
    void StartOn(DateTime day) {
        // The clock goes first, so that start-up already sees the day the test is about.
        WallClock::Set(day);
        // The answers come from each test alone.
        Start(R"({"host": {"answers": {"getAddRankT": null}}})");
        // Drops the calls made during start-up, so that a test sees only those it causes itself.
        TakeCalls();
    }

    /// Fetches the ranking, answers it with the text, and tells how often the callback ran.
    int Fetch(const std::string& answer) {
        // The host leaves this request open, so the callback waits until Tell plays the answer.
        // The record is copied into the fixture because the tests look at it after the callback
        // has returned.
        LRank::GetGameRank([this](const LRankData& data) {
            heard = data;
            ++answers;
        });
        Tell("OnGotRankInfo", answer);
        // The count starts again at zero for the next Fetch, but heard does not: when the callback
        // stays silent it still holds the record of an earlier answer.
        return std::exchange(answers, 0);
    }

    /// The scores submitted since this was last asked, as Java got them.
    std::vector<std::string> TakeSubmits() {
        // Calls of other kinds are taken along with the submits and dropped, so a test that wants
        // to see them has to call TakeCalls first.
        std::vector<std::string> submits;
        std::ranges::copy_if(TakeCalls(), std::back_inserter(submits),
                             [](const std::string& call) { return call.starts_with("addRankDataT("); });
        return submits;
    }

    LRankData heard;
    int answers = 0;
};

TEST_F(RankTest, TimeLeftIsWrittenInDaysHoursAndMinutes) {
    // Less than a full minute gives an empty text, and leftover seconds are cut off: 90061 is
    // 86400 + 3600 + 60 + 1, so one day, one hour and one minute. The largest int leaves 11647
    // seconds after 24855 days, which is 3 hours and 14 minutes.
    const std::pair<int, const char*> cases[] = {{-5, ""},
                                                 {59, ""},
                                                 {60, "0天0时1分"},
                                                 {3600, "0天1时0分"},
                                                 {90061, "1天1时1分"},
                                                 {2147483647, "24855天3时14分"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(LRank::GetTimeFormatStr(seconds), text) << seconds;
    }
}

TEST_F(RankTest, DailyBestsResetOnlyWhenTheDayOfTheMonthChanges) {
    StartOn(DateTime(2027, 3, 5));
    EXPECT_TRUE(LRank::SaveScore(300));
    EXPECT_TRUE(LRank::SaveDistance(40));
    // A month later, but again on a 5th: only the day of the month is compared, so the bests stay.
    WallClock::Set(DateTime(2027, 4, 5, 12));
    LRank::Read();
    EXPECT_EQ(LRank::highestScore, 300);
    EXPECT_EQ(LRank::highestDistance, 40);
    WallClock::Set(DateTime(2027, 4, 6));
    LRank::Read();
    EXPECT_EQ(LRank::highestScore, 0);
    EXPECT_EQ(LRank::highestDistance, 0);
    // The reset also stores the new day, while the lasting bests below keep their values.
    EXPECT_EQ(LPlayerUtils::GetInt("highestScoreDay"), 6);
    EXPECT_EQ(LRank::MaxScore(), 300);
    EXPECT_EQ(LRank::MaxDistance(), 40);
}

TEST_F(RankTest, UnreadableStoredBestCountsAsNone) {
    StartOn(DateTime(2027, 3, 5));
    LPlayerUtils::Save("highestScore", "not a number");
    LRank::Read();
    EXPECT_EQ(LRank::highestScore, 0);
    EXPECT_TRUE(LRank::SaveScore(1));
}

TEST_F(RankTest, TheKeptBestsRiseWithEveryBetterRun) {
    StartOn(DateTime(2027, 3, 5));
    EXPECT_TRUE(LRank::SaveScore(100));
    // Equalling the best is no record; the score has to be higher.
    EXPECT_FALSE(LRank::SaveScore(100));
    EXPECT_TRUE(LogContains("SaveScore: highestScore:100 new Score:100"));
    EXPECT_EQ(LRank::highestScore, 100);
    // A daily record raises the kept best too: runs of 100 and then 50 keep 100.
    EXPECT_TRUE(LRank::SaveDistance(100));
    EXPECT_FALSE(LRank::SaveDistance(50));
    EXPECT_TRUE(LogContains("SaveDistance: highestDistance:100 new Distance:50"));
    EXPECT_EQ(LRank::MaxDistance(), 100);
    EXPECT_EQ(LRank::highestDistance, 100);
    // On the new day the daily bests start from 0, so 70 and 20 count as records although both are
    // below the lasting 100. Only the 130 further down raises the lasting distance as well.
    WallClock::Set(DateTime(2027, 3, 6));
    LRank::Read();
    EXPECT_TRUE(LRank::SaveDistance(70));
    EXPECT_TRUE(LRank::SaveScore(20));
    EXPECT_EQ(LRank::MaxDistance(), 100);
    EXPECT_EQ(LRank::MaxScore(), 100);
    EXPECT_TRUE(LRank::SaveDistance(130));
    EXPECT_EQ(LRank::MaxDistance(), 130);
}

TEST_F(RankTest, AGameOverSubmitsScoresFromTodaysBestUp) {
    StartOn(DateTime(2027, 3, 5));
    LRank::SaveScore(500);
    // One below today's best sends nothing, while a score equal to it is submitted. The 600 is
    // submitted and becomes the new best too.
    LRank::HandlePlayerScoreOnGameOver(499);
    EXPECT_THAT(TakeSubmits(), IsEmpty());
    LRank::HandlePlayerScoreOnGameOver(500);
    LRank::HandlePlayerScoreOnGameOver(600);
    const std::vector<std::string> calls = TakeSubmits();
    ASSERT_EQ(calls.size(), 2U);
    EXPECT_THAT(calls[0], testing::StartsWith(R"(addRankDataT('{"score":500,"startTime":"0")"));
    EXPECT_THAT(calls[1], testing::StartsWith(R"(addRankDataT('{"score":600,)"));
    EXPECT_EQ(LRank::highestScore, 600);
}

TEST_F(RankTest, ARankingAnswerFillsTheRecord) {
    StartOn(DateTime(2027, 3, 5));
    // Numbers may come as JSON numbers or as text: the time, the own rank and the second score are
    // quoted here, the others are not. The own entry carries no name, so the record fills in its
    // own word for the player.
    EXPECT_EQ(Fetch(R"({"status":"1","data":{"time":"90061","count":42,"images":"http://x/p.png",
        "myrank":{"score":77,"rank":"3"},
        "rank":[{"uid":"u1","nickname":"甲","score":99,"rank":1},{"uid":"u2","nickname":"乙","score":"88","rank":2}]}})"),
              1);
    EXPECT_THAT(TakeCalls(), ElementsAre("getAddRankT('0','OnGotRankInfo')"));
    EXPECT_EQ(heard.overTime, "1天1时1分");
    EXPECT_EQ(heard.userCount, "42");
    EXPECT_EQ(heard.imageUrl, "http://x/p.png");
    EXPECT_TRUE(heard.mSelf.mySelf);
    EXPECT_EQ(heard.mSelf.nickName, "我");
    EXPECT_EQ(heard.mSelf.score, "77");
    EXPECT_EQ(heard.mSelf.rank, 3);
    ASSERT_EQ(heard.rankUsers.Count(), 2);
    EXPECT_EQ(heard.rankUsers[1].userId, "u2");
    EXPECT_EQ(heard.rankUsers[1].nickName, "乙");
    EXPECT_EQ(heard.rankUsers[1].score, "88");
    EXPECT_EQ(heard.rankUsers[1].rank, 2);
}

TEST_F(RankTest, WithoutAnOwnEntryTodaysBestIsSubmittedAgain) {
    StartOn(DateTime(2027, 3, 5));
    LRank::SaveScore(12);
    TakeCalls();
    // A null own entry is a valid answer: the callback runs, and today's best of 12 goes out once
    // more. The missing count turns into the fixed text "100000+", and a null time into an empty
    // one.
    EXPECT_EQ(Fetch(R"({"status":1,"data":{"time":null,"images":"","myrank":null,"rank":[]}})"), 1);
    EXPECT_EQ(heard.userCount, "100000+");
    EXPECT_EQ(heard.overTime, "");
    EXPECT_FALSE(heard.mSelf.mySelf);
    EXPECT_THAT(heard.rankUsers, IsEmpty());
    const std::vector<std::string> calls = TakeSubmits();
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_THAT(calls[0], testing::StartsWith(R"(addRankDataT('{"score":12,)"));
}

TEST_F(RankTest, AnUnreadableEntryEndsTheListButKeepsThoseBefore) {
    StartOn(DateTime(2027, 3, 5));
    // The second entry has a rank that is no number. Reading stops there, so the third is lost
    // although it is well formed, and the callback still runs with the first.
    EXPECT_EQ(Fetch(R"({"status":1,"data":{"time":1,"images":"","myrank":{"score":1,"rank":1},
        "rank":[{"uid":"a","nickname":"n","score":1,"rank":1},{"uid":"b","nickname":"n","score":1,"rank":"x"},
        {"uid":"c","nickname":"n","score":1,"rank":3}]}})"),
              1);
    ASSERT_EQ(heard.rankUsers.Count(), 1);
    EXPECT_EQ(heard.rankUsers[0].userId, "a");
}

TEST_F(RankTest, BrokenAnswersNeverReportARanking) {
    StartOn(DateTime(2027, 3, 5));
    // The number is how often the callback runs. Text that does not parse, an answer that is no
    // object and a status other than 1 report an empty record; an empty text, a missing status or
    // a status of 1 with unusable data reports nothing.
    const std::pair<const char*, int> cases[] = {
        {"", 0},
        {"{", 1},
        {"\xff\xfe", 1},
        {"[1]", 1},
        {R"({"status":0,"data":{}})", 1},
        {R"({"status":null})", 1},
        {R"({"data":{}})", 0},
        {R"({"status":1})", 0},
        {R"({"status":1,"data":[]})", 0},
        {R"({"status":1,"data":{"images":"","myrank":null,"rank":[]}})", 0},
        {R"({"status":1,"data":{"time":1,"images":null,"myrank":null,"rank":[]}})", 0},
        {R"({"status":1,"data":{"time":1,"images":"","rank":[]}})", 0},
        {R"({"status":1,"data":{"time":1,"images":"","myrank":{"score":1,"rank":1.5},"rank":[]}})", 0},
        {R"({"status":1,"data":{"time":1,"images":"","myrank":{"rank":1},"rank":[]}})", 0},
        {R"({"status":1,"data":{"time":1,"images":"","myrank":null,"rank":{}}})", 0},
        {R"({"status":1,"data":{"time":1,"images":"","myrank":null}})", 0},
    };
    for (const auto& [answer, runs] : cases) {
        EXPECT_EQ(Fetch(answer), runs) << answer;
        // Only a callback that ran has replaced heard, so the record is looked at in those cases
        // alone.
        if (runs == 1) {
            EXPECT_EQ(heard.userCount, "") << answer;
            EXPECT_THAT(heard.rankUsers, IsEmpty()) << answer;
        }
    }
    // Very deep nesting has to end as an ordinary unreadable answer instead of exhausting the
    // stack.
    EXPECT_EQ(Fetch(std::string(200000, '[')), 1);
}

TEST_F(RankTest, ANewerFetchTakesOverThePendingOne) {
    StartOn(DateTime(2027, 3, 5));
    int first = 0;
    LRank::GetGameRank([&](const LRankData&) { ++first; });
    EXPECT_EQ(Fetch(R"({"status":0})"), 1);
    // The request was already used up by the Fetch above, so this further answer must not wake the
    // replaced callback either.
    Tell("OnGotRankInfo", R"({"status":0})");
    EXPECT_EQ(first, 0);
}

}  // namespace
