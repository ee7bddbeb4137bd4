/*
 * Turns frame time into progress for a TweenMotion. Step adds up the time, Begin fixes start, goal
 * and duration once the delay is over, and Advance shows the progress and calls back. Begin must
 * come first, as Advance relies on the planned motion and its duration.
 */
#include "engine/animation/RunningTween.h"

#include "engine/core/Faults.h"
#include "engine/core/Time.h"

namespace {

/// Frame times that should add up to the duration may fall short by rounding.
constexpr double kRoundingSlack = 1e-6;

}  // namespace

void RunningTween::SetRelative(bool newRelative) {
    isRelative = newRelative;
    if (isReversed) {
        Reverse();
    }
}

void RunningTween::Reverse() {
    // The present value is read just once. A second read would take the goal, already shown, for
    // the value to return to.
    if (!std::exchange(isReversed, true)) {
        motion->ReadPresent();
    }
    motion->Plan(isRelative);
    motion->Show(1);
}

void RunningTween::Step() {
    if (!IsActive() || isPaused) {
        return;
    }
    const float seconds = (isRealTime ? Time::RealDelta() : Time::Delta()) * timeScale;
    elapsed += std::max(seconds, 0.0f);
    // After the beginning, a step without time is skipped; the first one past the delay still goes
    // through.
    if (elapsed < delay || (hasBegun && seconds <= 0)) {
        return;
    }
    if (!hasBegun) {
        Begin();
    }
    Advance();
}

void RunningTween::Begin() {
    hasBegun = true;
    if (!isReversed) {
        motion->ReadPresent();
    }
    const float distance = motion->Plan(isRelative);
    if (!isSpeedBased) {
        duration = secondsOrSpeed;
    } else if (distance > 0) {
        duration = distance / std::abs(secondsOrSpeed);
    }
}

void RunningTween::Advance() {
    const bool isEndless = loops < 0;
    const int count = std::max(loops, 1);
    const double time = elapsed - delay;
    const bool isComplete = duration <= 0 || (!isEndless && time + kRoundingSlack >= double{duration} * count);
    // With a duration of 0.5, 3 loops and a time of 1.2, laps is 2.4, lap 2 and the share 0.4. On
    // completion laps is 3 but lap stays 2, so the share is 1 and the last lap shows its end.
    const double laps = isComplete ? count : time / duration;
    const double lap = isComplete ? count - 1 : std::floor(laps);
    const float progress = Progress(lap, static_cast<float>(laps - lap));

    motion->Show(isReversed ? 1 - progress : progress);
    if (onWaypoint) {
        // A restarted lap first passes the way-points left over from the one before, then counts
        // again from -1, so 0 is reported anew.
        if (std::exchange(lastLap, lap) != lap && loopType == LoopType::Restart) {
            PassWaypoints(motion->WaypointAt(1));
            lastWaypoint = -1;
        }
        PassWaypoints(motion->WaypointAt(progress));
    }
    if (isComplete && IsActive()) {
        // Set before the callback, so the handle is already inactive inside it.
        hasEnded = true;
        if (onComplete) {
            Faults::Guard("the end of a tween", onComplete);
        }
    }
}

float RunningTween::Progress(double lap, float share) const {
    // The mirroring comes before the ease, so the way back retraces the way out.
    if (loopType == LoopType::Yoyo && std::fmod(lap, 2) == 1) {
        share = 1 - share;
    }
    const float eased = curve ? curve->Evaluate(share) : Eased(ease, share);
    return loopType == LoopType::Incremental ? static_cast<float>(lap + eased) : eased;
}

void RunningTween::PassWaypoints(int reached) {
    while (lastWaypoint != reached && IsActive()) {
        lastWaypoint += reached > lastWaypoint ? 1 : -1;
        Faults::Guard("a way-point of a tween", [&] { onWaypoint(lastWaypoint); });
    }
}
