#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

struct RoutineTask;

/// Steps with waits between them, written straight down as a coroutine. Component::Run starts one.
///
/// A routine awaits NextFrame(), EndOfFrame(), Seconds(t), RealSeconds(t) or another routine. It outlives the call
/// that made it, so it takes its arguments by value and is never a capturing lambda. g++ 12 destroys a temporary
/// aggregate or lambda inside a co_await expression twice: give such arguments a name first.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineTask* task = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    ~Routine();

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class Routines;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Something a routine can wait for. No wait ends in the frame in which it began, except EndOfFrame.
class Wait {
public:
    enum class Kind { Frame, EndOfFrame, Seconds, RealSeconds };

    explicit Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame caller) const;
    void await_resume() const {}

private:
    Kind kind;
    float seconds;
};

inline Wait NextFrame() {
    return Wait(Wait::Kind::Frame);
}

inline Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

/// Game time, which stands still at time scale 0.
inline Wait Seconds(float seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}

inline Wait RealSeconds(float seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}

/// Follows a started routine. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineTask> task) : task(std::move(task)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RoutineTask> task;
};
