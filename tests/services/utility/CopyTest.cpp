/*
 * Runs frames, sleeping a millisecond after each, until the condition holds or 5000 have passed.
 */
#include "tests/services/utility/CopyTest.h"

#include <chrono>
#include <thread>

void CopyTest::WaitFor(const std::function<bool()>& condition) {
    for (int frame = 0; frame < 5000 && !condition(); ++frame) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
