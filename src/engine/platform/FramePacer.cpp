#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <utility>

FramePacer::FramePacer() : FramePacer(Timing()) {}

FramePacer::FramePacer(Timing timing) : timing(std::move(timing)), previous(this->timing.now()), due(previous) {}

float FramePacer::WaitForFrame(int framesPerSecond, const std::function<void()>& showDrawn) {
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    const Clock::time_point done = timing.now();
    if (drawing.size() < kFramesRemembered) {
        drawing.push_back(done - previous);
    } else {
        drawing[nextDrawing] = done - previous;
        nextDrawing = (nextDrawing + 1) % kFramesRemembered;
    }
    // Counting from when the last frame was due evens out oversleeping; a late frame is not made up for.
    const Clock::time_point shownBefore = std::exchange(due, std::max(due + period, done));
    timing.sleepUntil(due);
    if (showDrawn) {
        showDrawn();
    }
    // The next frame begins earlier or later as the lead changes; the world moves on as the frames are shown.
    timing.sleepUntil(due + period - Lead(period));
    previous = timing.now();
    return std::chrono::duration<float>(due - shownBefore).count();
}

FramePacer::Clock::duration FramePacer::Lead(Clock::duration period) const {
    if (drawing.size() < kFramesRemembered) {
        return period;
    }
    return std::min(period, std::ranges::max(drawing) + kMargin);
}
