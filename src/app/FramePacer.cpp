#include "app/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

float FramePacer::WaitForFrame(int framesPerSecond) {
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    // Counting from when the last frame was due evens out oversleeping; a late frame is not made up for.
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(previous, now)).count();
}
