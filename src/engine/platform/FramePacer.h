#pragma once

#include <chrono>
#include <functional>
#include <thread>

/// Keeps frames at a steady rate. Each frame is drawn ahead and shown when it is due, so that frames that take longer
/// or shorter to draw are still shown at even spacings, as long as each is drawn within its time.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Where the time comes from and how it is waited for: the steady clock unless told otherwise.
    struct Timing {
        std::function<Clock::time_point()> now = Clock::now;
        std::function<void(Clock::time_point)> sleepUntil = [](Clock::time_point due) {
            std::this_thread::sleep_until(due);
        };
    };

    FramePacer();
    explicit FramePacer(Timing timing);

    /// Sleeps until the next frame is due, shows there the frame that was drawn ahead for it, and gives the seconds
    /// since the previous one began.
    float WaitForFrame(int framesPerSecond, const std::function<void()>& showDrawn = {});

private:
    Timing timing;
    Clock::time_point previous;
    Clock::time_point due;
};
