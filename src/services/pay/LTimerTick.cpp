/*
 * Counts game time from Begin and reports ticks, and the end of a timer that does not loop,
 * through one callback. Update does all the counting, frame by frame, while Pause and Resume only
 * set the fields it checks first.
 */
#include "services/pay/LTimerTick.h"

#include "engine/core/Time.h"
#include "engine/reflect/Register.h"

REGISTER(LTimerTick, Component);

Ref<LTimerTick> LTimerTick::Get(std::string name) {
    return Object::Create(std::move(name))->Add<LTimerTick>();
}

void LTimerTick::Begin(float newTime, float newTickTime, bool loops, OnTimeTick callback) {
    time = newTime;
    tickTime = newTickTime;
    curTickTime = newTickTime;
    isLoop = loops;
    mCallback = std::move(callback);
    canUpdate = true;
}

void LTimerTick::Pause(float seconds) {
    pauseTime = seconds;
    if (seconds <= 0) {
        canUpdate = false;
    }
}

void LTimerTick::Resume() {
    pauseTime = 0;
    canUpdate = true;
}

void LTimerTick::Exit() {
    canUpdate = false;
    Owner().Destroy();
}

void LTimerTick::Update() {
    const float frameTime = Time::Delta();
    if (pauseTime > 0) {
        pauseTime -= frameTime;
        return;
    }
    if (!canUpdate) {
        return;
    }
    curTime += frameTime;
    if (curTime >= time) {
        if (!isLoop) {
            // Exit comes first, so the callback runs with the timer already stopped.
            Exit();
            Tell(true);
            return;
        }
        curTime = 0;
    }
    if (curTickTime > 0) {
        // The tick falls in the frame after the countdown runs out: with a tick time of 1 and
        // frames of 0.5 seconds, frames 1 and 2 count down and frame 3 ticks.
        curTickTime -= frameTime;
        return;
    }
    ++loopTimes;
    curTickTime = tickTime;
    Tell(false);
}

void LTimerTick::Tell(bool isEnd) const {
    // A copy, since the callback may begin the timer anew.
    if (const OnTimeTick callback = mCallback) {
        callback(loopTimes, isEnd);
    }
}
