#pragma once

#include <chrono>

/// Keeps frames at a steady rate.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the previous one began.
    float WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
};
