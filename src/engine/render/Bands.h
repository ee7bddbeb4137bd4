#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>
#include <vector>

/// A few threads that do bands of one job beside the one that asks, so that a job over a large picture takes a
/// fraction of its time on the clock. The one that asks hands each band on, in order, as soon as it is done, while the
/// others are still at work, and does bands itself while the next to hand on is not done. Where no thread can be
/// started, it does them all alone.
class Bands {
public:
    /// Starts a thread that runs the function given; throws `std::system_error` where the machine cannot.
    using Starter = std::function<std::jthread(std::function<void(std::stop_token)>)>;

    /// The thread that asks and up to `threads - 1` more, started as they are first wanted.
    explicit Bands(int threads = MostThreads(), Starter start = StartThread);
    Bands(const Bands&) = delete;
    Bands& operator=(const Bands&) = delete;

    /// Up to eight, no more than the machine has cores.
    static int MostThreads();

    /// Runs `band` for each band from 0 up to `count`, some on other threads, and `handOn` for each in order on this
    /// one; returns once all are handed on. Where a band or a hand-on throws, no band begins after it and none is
    /// handed on; once the bands at work are done, the first that was thrown is thrown again here.
    void Run(int count, const std::function<void(int)>& band, const std::function<void(int)>& handOn);

    /// The threads beside the one that asks, started so far.
    int Helpers() const;

private:
    static std::jthread StartThread(std::function<void(std::stop_token)> run);

    void StartHelpers();
    void HandOnInOrder(const std::function<void(int)>& handOn, std::unique_lock<std::mutex>& lock);
    void Help(std::stop_token stop);
    void TakeBand(std::unique_lock<std::mutex>& lock);

    const int threads;
    const Starter start;
    mutable std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable finished;
    const std::function<void(int)>* job = nullptr;
    int next = 0;
    int count = 0;
    int working = 0;         // bands begun and not yet done
    std::vector<bool> done;  // of each band
    std::exception_ptr failure;
    std::uint64_t round = 0;
    bool cannotStart = false;
    std::vector<std::jthread> helpers;  // last, so that they stop before what they use goes
};
