#include "engine/platform/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using Clock = FramePacer::Clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// A clock that moves only when the loop works or sleeps.
struct FakeTime {
    Clock::time_point now{};

    FramePacer::Timing Timing() {
        return {.now = [this] { return now; },
                .sleepUntil = [this](Clock::time_point due) { now = std::max(now, due); }};
    }

    void Work(double milliseconds) { now += std::chrono::duration_cast<Clock::duration>(Milliseconds(milliseconds)); }
};

/// The spacings, in ms, at which a loop at 50 frames a second shows frames that take these times to draw.
std::vector<double> SpacingsShown(const std::vector<double>& drawing) {
    FakeTime time;
    FramePacer pacer(time.Timing());
    std::vector<Clock::time_point> shown;
    for (const double milliseconds : drawing) {
        pacer.WaitForFrame(50, [&] { shown.push_back(time.now); });
        time.Work(milliseconds);
    }
    std::vector<double> spacings;
    for (size_t frame = 1; frame < shown.size(); frame++) {
        spacings.push_back(Milliseconds(shown[frame] - shown[frame - 1]).count());
    }
    return spacings;
}

TEST(FramePacerTest, FramesDrawnInUnevenTimesAreShownEvenlyAndALateOneIsNotMadeUpFor) {
    // Frames of 3 and 17 ms, each within its 20: every one shown 20 ms after the one before, where showing each as
    // soon as it was drawn spaced them 34 and 6 ms apart.
    for (const double spacing : SpacingsShown({3, 17, 3, 17, 3, 17, 3, 17})) {
        EXPECT_NEAR(spacing, 20, 0.01);
    }
    // A frame of 35 ms is shown as soon as it is drawn, and the next ones go on from there, 20 ms apart.
    const std::vector<double> late = SpacingsShown({5, 35, 5, 5, 5});
    ASSERT_EQ(late.size(), 4);
    EXPECT_NEAR(late[0], 20, 0.01);
    EXPECT_NEAR(late[1], 35, 0.01);
    EXPECT_NEAR(late[2], 20, 0.01);
    EXPECT_NEAR(late[3], 20, 0.01);
}

TEST(FramePacerTest, GivesTheSecondsSinceThePreviousFrameBegan) {
    FakeTime time;
    FramePacer pacer(time.Timing());
    pacer.WaitForFrame(50);
    time.Work(5);
    EXPECT_NEAR(pacer.WaitForFrame(50), 0.020, 1e-6);
    time.Work(30);
    EXPECT_NEAR(pacer.WaitForFrame(50), 0.030, 1e-6) << "a late frame begins at once";
}

}  // namespace
