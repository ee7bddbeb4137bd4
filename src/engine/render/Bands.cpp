/*
 * Shares the numbered bands of one job between the calling thread and helpers that sleep between
 * jobs. Run publishes the job under the mutex and wakes the helpers; they and the caller claim
 * bands by raising `next`, and the caller hands finished ones on in order. The mutex is let go
 * only while a band or a hand-on runs, or while a thread waits. There is room for one job at a
 * time, so calls to Run must not overlap.
 */
#include "engine/render/Bands.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/core/Log.h"

Bands::Bands(int threads, Starter start) : threads(std::max(threads, 1)), start(std::move(start)) {
    helpers.reserve(static_cast<size_t>(this->threads));
}

int Bands::MostThreads() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, 8U));
}

std::jthread Bands::StartThread(std::function<void(std::stop_token)> run) {
    return std::jthread(std::move(run));
}

int Bands::Helpers() const {
    std::lock_guard lock(mutex);
    return static_cast<int>(helpers.size());
}

void Bands::Run(int bands, const std::function<void(int)>& band, const std::function<void(int)>& handOn) {
    std::unique_lock lock(mutex);
    StartHelpers();
    job = &band;
    next = 0;
    count = bands;
    working = 0;
    failure = nullptr;
    done.assign(static_cast<size_t>(std::max(bands, 0)), false);
    // Each helper remembers the last round it saw, so a new number wakes it once for each job.
    round++;
    wake.notify_all();
    std::exception_ptr thrown;
    try {
        HandOnInOrder(handOn, lock);
    } catch (...) {
        thrown = std::current_exception();
    }
    // A hand-on throws with the mutex let go, and the wait below needs it held.
    if (!lock.owns_lock()) {
        lock.lock();
    }
    // No band begins after this, and none still runs once it returns: the job and what it works on may go then.
    next = count;
    finished.wait(lock, [&] { return working == 0; });
    job = nullptr;
    if (!thrown) {
        thrown = failure;
    }
    failure = nullptr;
    if (thrown) {
        std::rethrow_exception(thrown);
    }
}

void Bands::StartHelpers() {
    // The 1 counts the calling thread: with `threads` at 4, three helpers are started.
    while (!cannotStart && static_cast<int>(helpers.size()) + 1 < threads) {
        try {
            helpers.push_back(start([this](std::stop_token stop) { Help(stop); }));
        } catch (const std::system_error& error) {
            // The bands are done by the threads there are, or by the one that asks alone.
            cannotStart = true;
            Log::Warning("No more threads could be started for bands of work ({}); going on with {}", error.what(),
                         helpers.size() + 1);
        }
    }
}

void Bands::HandOnInOrder(const std::function<void(int)>& handOn, std::unique_lock<std::mutex>& lock) {
    for (int handed = 0; handed < count && !failure;) {
        if (done[handed]) {
            lock.unlock();
            handOn(handed++);
            lock.lock();
        } else if (next < count) {
            TakeBand(lock);
        } else {
            finished.wait(lock);
        }
    }
}

void Bands::Help(std::stop_token stop) {
    std::unique_lock lock(mutex);
    std::uint64_t seen = 0;  // so that a helper started for a round takes part in it
    while (wake.wait(lock, stop, [&] { return round != seen; })) {
        seen = round;
        // A helper may wake only after its round has ended, and then finds no job.
        while (job != nullptr && next < count) {
            TakeBand(lock);
        }
    }
}

void Bands::TakeBand(std::unique_lock<std::mutex>& lock) {
    const int band = next++;
    working++;
    const std::function<void(int)>& work = *job;
    lock.unlock();
    std::exception_ptr thrown;
    try {
        work(band);
    } catch (...) {
        thrown = std::current_exception();
    }
    lock.lock();
    working--;
    if (thrown) {
        failure = failure ? failure : thrown;
        // With `next` at `count`, no thread can claim another band.
        next = count;
    } else {
        done[band] = true;
    }
    // Wakes both the hand-on loop, which waits for a band, and Run, which waits for `working` to
    // reach 0.
    finished.notify_all();
}
