/*
 * Runs coroutines as tasks, each a stack of frames whose last one is active. Start runs a routine
 * to its first wait; awaiting a routine pushes a frame, and awaiting a Wait notes on the task when
 * to go on. ResumeDue and ResumeAtEndOfFrame then pick the tasks that are ready and drop the dead
 * ones.
 */
#include "engine/scene/Routines.h"

#include <optional>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

/// A started routine, with the routines that it is waiting inside.
struct RoutineTask {
    Routine outermost;
    Ref<Component> owner;
    std::optional<unsigned> epoch;       // of the owner; none if hiding does not stop it
    std::vector<Routine::Frame> frames;  // the last one runs
    bool isStopped = false;

    Wait::Kind waitKind = Wait::Kind::Frame;
    int waitFrame = 0;
    double waitUntil = 0;
};

namespace {

/// Lets a wait that is a whole number of frames long, up to rounding, end on that frame.
constexpr double kRounding = 1e-6;

std::vector<std::shared_ptr<RoutineTask>> tasks;

double ClockOf(Wait::Kind kind) {
    return kind == Wait::Kind::RealSeconds ? Time::PreciseRealNow() : Time::PreciseNow();
}

bool IsDue(const RoutineTask& task) {
    // The frame test makes Seconds(0) wait for the next frame. For NextFrame, waitUntil is the
    // moment the wait began, so it ends even while game time stands still.
    return task.waitKind != Wait::Kind::EndOfFrame && Time::FrameCount() > task.waitFrame &&
           ClockOf(task.waitKind) + kRounding >= task.waitUntil;
}

bool WaitsForEndOfFrame(const RoutineTask& task) {
    return task.waitKind == Wait::Kind::EndOfFrame;
}

}  // namespace

Routine::~Routine() {
    if (frame) {
        frame.destroy();
    }
}

void Routine::await_suspend(Frame caller) {
    frame.promise().task = caller.promise().task;
    frame.promise().task->frames.push_back(frame);
}

void Routine::await_resume() const {
    if (frame.promise().error) {
        std::rethrow_exception(frame.promise().error);
    }
}

void Wait::await_suspend(Routine::Frame caller) const {
    RoutineTask& task = *caller.promise().task;
    task.waitKind = kind;
    task.waitFrame = Time::FrameCount();
    task.waitUntil = ClockOf(kind) + seconds;
}

bool RoutineHandle::IsRunning() const {
    const std::shared_ptr<RoutineTask> started = task.lock();
    return started && Routines::IsAlive(*started);
}

void RoutineHandle::Stop() {
    if (const std::shared_ptr<RoutineTask> started = task.lock()) {
        // Only a mark: the task is dropped by a later sweep in ResumeWhere, so a routine can stop
        // itself and still run on to its next wait.
        started->isStopped = true;
    }
}

RoutineHandle Routines::Start(Component& owner, Routine routine, OnHide onHide) {
    const auto task = std::make_shared<RoutineTask>(std::move(routine), owner);
    if (onHide == OnHide::Die) {
        task->epoch = owner.routineEpoch;
    }
    task->outermost.frame.promise().task = task.get();
    task->frames.push_back(task->outermost.frame);
    tasks.push_back(task);
    Resume(*task);
    return RoutineHandle(task);
}

bool Routines::IsAlive(const RoutineTask& task) {
    return !task.isStopped && task.owner && (!task.epoch || *task.epoch == task.owner->routineEpoch);
}

/// Runs to the next wait, into and out of nested routines.
void Routines::Resume(RoutineTask& task) {
    while (!task.frames.empty()) {
        const Routine::Frame frame = task.frames.back();
        frame.resume();
        // When outer awaits inner, the stack grows to [outer, inner] and the loop runs inner. Once
        // inner is done it is popped and outer goes on in the same call. An unchanged top means
        // that the routine has reached a Wait.
        if (frame.done()) {
            task.frames.pop_back();
        } else if (task.frames.back() == frame) {
            return;
        }
    }
    task.isStopped = true;
    // No routine awaits the outermost one, so its stored exception is rethrown here, inside the
    // owner's Safely.
    task.owner->Safely([&task] { task.outermost.await_resume(); });
}

void Routines::ResumeWhere(bool (*isReady)(const RoutineTask&)) {
    // Routines started on the way have just had their step.
    const std::size_t count = tasks.size();
    // Indexed, because a resumed routine may start others and so grow the list.
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *tasks[i];
        if (IsAlive(task) && isReady(task)) {
            Resume(task);
        }
    }
    std::erase_if(tasks, [](const auto& task) { return !IsAlive(*task); });
}

void Routines::ResumeDue() {
    ResumeWhere(IsDue);
}

void Routines::ResumeAtEndOfFrame() {
    ResumeWhere(WaitsForEndOfFrame);
}

void Routines::Clear() {
    tasks.clear();
}
