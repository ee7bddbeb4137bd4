#include "engine/render/Bands.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <numeric>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

namespace {

constexpr int kBands = 12;

/// Starts up to `startable` threads, then fails as a machine out of threads does.
Bands::Starter StartingAtMost(int startable) {
    return [startable, started = 0](std::function<void(std::stop_token)> run) mutable {
        if (started == startable) {
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        }
        started++;
        return std::jthread(std::move(run));
    };
}

}  // namespace

// Wherever threads cannot be started, every band is still done once and handed on in order, by the threads there are.
TEST(BandsTest, BandsAreAllDoneAndHandedOnInOrderWithTheThreadsThatCouldBeStarted) {
    for (const int startable : {0, 1, 7}) {
        Bands bands(8, StartingAtMost(startable));
        for (int round = 0; round < 3; round++) {
            std::vector<std::atomic<int>> timesDone(kBands);
            std::vector<int> handedOn;
            bands.Run(
                kBands, [&](int band) { timesDone[band]++; },
                [&](int band) {
                    EXPECT_EQ(timesDone[band], 1) << "band " << band;
                    handedOn.push_back(band);
                });
            std::vector<int> inOrder(kBands);
            std::iota(inOrder.begin(), inOrder.end(), 0);
            EXPECT_EQ(handedOn, inOrder) << startable << " threads could start, round " << round;
        }
        EXPECT_EQ(bands.Helpers(), startable);
    }
}

// A band that throws has its error thrown again to the one that asked, only once no band runs any more: what the job
// works on may go at once. No band begins after it, and the next job runs whole.
TEST(BandsTest, ABandThatThrowsIsThrownAgainOnceNoBandRuns) {
    for (const bool inHandOn : {false, true}) {
        Bands bands(4);
        std::atomic<int> running = 0;
        std::atomic<int> begunAfterReturn = 0;
        std::atomic<bool> returned = false;
        const auto slowBand = [&](int band) {
            running++;
            if (returned) {
                begunAfterReturn++;
            }
            if (!inHandOn && band == 2) {
                running--;
                throw std::runtime_error("band 2");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(band < 5 ? 20 : 1));
            running--;
        };
        const auto handOn = [&](int band) {
            if (inHandOn && band == 1) {
                throw std::runtime_error("hand-on 1");
            }
        };
        EXPECT_THROW(bands.Run(40, slowBand, handOn), std::runtime_error)
            << (inHandOn ? "in the hand-on" : "in a band");
        returned = true;
        EXPECT_EQ(running, 0) << "no band still runs once the error is thrown again";
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        EXPECT_EQ(begunAfterReturn, 0);

        std::atomic<int> done = 0;
        int handed = 0;
        bands.Run(
            kBands, [&](int) { done++; }, [&](int) { handed++; });
        EXPECT_EQ(done, kBands);
        EXPECT_EQ(handed, kBands);
    }
}
