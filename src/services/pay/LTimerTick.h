#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

/// A timer on game time, on an object of its own, that ticks on the way to its end.
class LTimerTick : public Component {
public:
    using OnTimeTick = std::function<void(int loopTimes, bool isEnd)>;

    static Ref<LTimerTick> Get(std::string name);

    /// A `newTickTime` of 0 or less ticks in every frame. A looping timer has no end.
    void Begin(float newTime, float newTickTime, bool loops, OnTimeTick callback);

    /// For that many seconds or, with 0 or less, until Resume.
    void Pause(float seconds);
    void Resume();
    void Exit();

private:
    void Update() override;
    void Tell(bool isEnd) const;

    float time = 0;
    float tickTime = 0;
    bool isLoop = false;
    bool canUpdate = false;
    float curTickTime = 0;
    float curTime = 0;
    int loopTimes = 0;  // ticks so far
    float pauseTime = 0;
    OnTimeTick mCallback;
};
