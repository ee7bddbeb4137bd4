#pragma once

#include <optional>

#include "engine/animation/Tween.h"
#include "engine/animation/TweenMotion.h"

/// The timing of one tween: what a Tween handle points at.
class RunningTween {
public:
    RunningTween(Ref<Referable> target, std::unique_ptr<TweenMotion> motion, float secondsOrSpeed)
        : target(target), motion(std::move(motion)), secondsOrSpeed(secondsOrSpeed) {}

    bool IsActive() const { return !hasEnded && target; }
    void SetRelative(bool newRelative);

    /// Jumps to the goal, to run from there to the present value.
    void Reverse();

    void Step();

    Ref<Referable> target;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;  // takes the place of the ease
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    float timeScale = 1;
    bool isSpeedBased = false;
    bool isRealTime = false;
    bool isPaused = false;
    bool hasEnded = false;
    std::function<void()> onComplete;
    std::function<void(int)> onWaypoint;

private:
    void Begin();
    void Advance();
    float Progress(double lap, float share) const;
    void PassWaypoints(int reached);

    std::unique_ptr<TweenMotion> motion;
    float secondsOrSpeed;
    float duration = 0;
    double elapsed = 0;  // includes the delay
    double lastLap = 0;
    int lastWaypoint = -1;
    bool isRelative = false;
    bool isReversed = false;
    bool hasBegun = false;
};
