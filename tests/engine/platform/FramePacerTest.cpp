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

// Shown when due, a frame that took 3 ms of its 20 to draw was shown 17 ms after it began, where it used to be shown as
// soon as it was drawn.
TEST(FramePacerTest, AFrameBeginsAsLateAsTheSlowestOfTheLastOnesAllows) {
    for (const double drawing : {3.0, 12.0, 30.0}) {
        FakeTime time;
        FramePacer pacer(time.Timing());
        Clock::time_point begun = time.now;
        double oldest = 0;  // the most that a frame was shown after it began, past the first second
        for (int frame = 0; frame < 100; frame++) {
            pacer.WaitForFrame(50, [&] {
                if (frame > 50) {
                    oldest = std::max(oldest, Milliseconds(time.now - begun).count());
                }
            });
            begun = time.now;
            time.Work(drawing);
        }
        // 2 ms to spare; a frame that takes longer than its time is shown as soon as it is drawn.
        EXPECT_NEAR(oldest, drawing + 2 <= 20 ? drawing + 2 : drawing, 0.01) << drawing << " ms a frame";
    }
}

TEST(FramePacerTest, TheWorldMovesOnByTheSpacingOfTheFramesShown) {
    FakeTime time;
    FramePacer pacer(time.Timing());
    pacer.WaitForFrame(50);
    time.Work(5);
    EXPECT_NEAR(pacer.WaitForFrame(50), 0.020, 1e-6);
    time.Work(30);
    EXPECT_NEAR(pacer.WaitForFrame(50), 0.030, 1e-6) << "a late frame is shown late, and the world catches up";
    // A frame slower than the others sets how early the next ones begin for as long as it is remembered. The one that
    // begins later once it is forgotten is shown a frame's length after the one before, and so moves the world on by
    // that: by the time since the frame before began, the world jumped ahead there.
    for (int frame = 0; frame < 80; frame++) {
        time.Work(frame == 10 ? 15 : 3);
        EXPECT_NEAR(pacer.WaitForFrame(50), 0.020, 1e-6) << "frame " << frame;
    }
}

}  // namespace
