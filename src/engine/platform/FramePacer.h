#pragma once

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

/// Keeps frames at a steady rate. Each frame is drawn ahead and shown when it is due, so that frames that take longer
/// or shorter to draw are still shown at even spacings, as long as each is drawn within its time. A frame begins as
/// late as the slowest of the last ones would still be drawn in time, so that what it shows is no older than it must
/// be.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Where the time comes from and how it is waited for: the steady clock unless told otherwise.
    struct Timing {
        std::function<Clock::time_point()> now = [] { return Clock::now(); };
        std::function<void(Clock::time_point)> sleepUntil = [](Clock::time_point due) {
            std::this_thread::sleep_until(due);
        };
    };

    FramePacer();
    explicit FramePacer(Timing timing);

    /// Sleeps until the next frame is due, shows there the frame that was drawn ahead for it, sleeps on until the next
    /// should begin, and gives the seconds by which the world moves on in that one: the spacing of the last two frames
    /// shown, whatever the moment at which it begins.
    float WaitForFrame(int framesPerSecond, const std::function<void()>& showDrawn = {});

private:
    static constexpr size_t kFramesRemembered = 30;
    static constexpr Clock::duration kMargin = std::chrono::milliseconds(2);

    /// How long before a frame is due the one to be shown then begins.
    Clock::duration Lead(Clock::duration period) const;

    Timing timing;
    Clock::time_point previous;  // when the last frame began
    Clock::time_point due;
    std::vector<Clock::duration> drawing;  // of the last frames: from when each began to when it was done
    size_t nextDrawing = 0;
};
