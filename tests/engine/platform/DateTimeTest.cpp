/*
 * Checks calendar arithmetic, parsing and the wall clock. The clock is shared by the whole
 * process: what Set or FollowSystem chooses stays in force for later calls of DateTime::Now.
 */
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

TEST(DateTime, CountsTicksFromYearOne) {
    EXPECT_EQ(DateTime().ToString(), "0001-01-01 00:00:00");
    // A tick is 100 nanoseconds, ten million to a second.
    EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
    EXPECT_EQ(DateTime(2028, 12, 31).DayOfYear(), 366);
    // 2100 is no leap year: 31 + 28 + 1 = 60.
    EXPECT_EQ(DateTime(2100, 3, 1).DayOfYear(), 60);
    EXPECT_EQ((DateTime(2027, 12, 31, 23, 59, 59) + TimeSpan::FromSeconds(1)).ToString("yyyyMMdd"), "20280101");
}

TEST(DateTime, DifferencesSplitIntoComponents) {
    const TimeSpan span = DateTime(2027, 3, 6, 12, 3, 4) - DateTime(2027, 3, 5, 10, 0, 0);
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), std::tuple(1, 2, 3, 4));
    EXPECT_EQ(span.TotalSeconds(), 93784);
    // Each component carries the sign of the span, so this is -3 and not 57.
    EXPECT_EQ((TimeSpan() - span).Minutes(), -3);
}

TEST(DateTime, ParsesOnlyRealTimes) {
    const DateTime time(2028, 2, 29, 7, 8, 9);
    EXPECT_EQ(DateTime::Parse(time.ToString()), time);
    EXPECT_EQ(DateTime::Parse("2028-02-29T07:08:09"), time);
    EXPECT_EQ(DateTime::Parse("2028-02-29"), DateTime(2028, 2, 29));
    for (const char* text : {"", "soon", "2027-02-29", "2027-13-01", "0000-01-01", "2027-03-05 24:00:00",
                             "2027-03-05 10:00", "2027-03-05 10:00:00Z"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(WallClock, OnceSetItRunsWithTheFramesAndNeverRepeats) {
    WallClock::Set(DateTime(2027, 3, 5, 10));
    const DateTime first = DateTime::Now();
    // No time has been added, yet a second call must give a later time.
    EXPECT_GT(DateTime::Now(), first);
    WallClock::Advance(90);
    EXPECT_EQ(DateTime::Now().ToString(), "2027-03-05 10:01:30");
    // The clock can also be set back, in spite of the times already given out.
    WallClock::Set(DateTime(2020, 1, 1));
    EXPECT_EQ(DateTime::Now().ToString(), "2020-01-01 00:00:00");
}

TEST(WallClock, FollowsTheLocalTimeZone) {
    // POSIX counts zones westward, so -8 is eight hours ahead of UTC.
    setenv("TZ", "CST-8", 1);
    tzset();
    WallClock::FollowSystem();
    const double ahead = (DateTime::Now() - DateTime::UnixEpoch()).TotalSeconds() - std::time(nullptr);
    EXPECT_NEAR(ahead, 8 * 3600, 60);
}
