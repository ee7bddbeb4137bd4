#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <utility>

FramePacer::FramePacer() : FramePacer(Timing()) {}

FramePacer::FramePacer(Timing timing) : timing(std::move(timing)), previous(this->timing.now()), due(previous) {}

float FramePacer::WaitForFrame(int framesPerSecond, const std::function<void()>& showDrawn) {
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    // Counting from when the last frame was due evens out oversleeping; a late frame is not made up for.
    due = std::max(due + period, timing.now());
    timing.sleepUntil(due);
    const Clock::time_point now = timing.now();
    if (showDrawn) {
        showDrawn();
    }
    return std::chrono::duration<float>(now - std::exchange(previous, now)).count();
}
