/*
 * Runs one routine per showing: an optional frozen wait, then the animation, then rounds of play
 * and pause. OnEnable starts Perform, which steers the Animator by enabling it and by showing or
 * hiding its object. With ALWAYS neither loop is entered, so the routine ends and leaves the
 * animation running.
 */
#include "engine/animation/Animator.h"
#include "engine/reflect/Register.h"
#include "state/Data.h"

enum class AnimatorShowType { ALWAYS, INTERVAL_PLAY, INTERVAL_APPEAR };

/// Plays an animation after a delay, and perhaps only now and then: between plays it is frozen, or hidden.
class DoAnimator : public Component {
public:
    Ref<Animator> thisAni;
    AnimatorShowType aniShowType = AnimatorShowType::ALWAYS;
    float startTime = 0;        // seconds before the first play
    float continueTimes = 1;    // cycles in each play
    float intervalTime = 0;     // seconds between plays
    bool beAlwaysShow = false;  // shown before the first play too

private:
    void OnEnable() override { Run(Perform()); }

    Routine Perform();
    Routine FreezeInFirstPose();
    Routine PlayUntil(float normalizedTime);
};

ENUM(AnimatorShowType, ALWAYS, INTERVAL_PLAY, INTERVAL_APPEAR);
REGISTER(DoAnimator, Component, FIELDS(thisAni, aniShowType, startTime, continueTimes, intervalTime, beAlwaysShow));

Routine DoAnimator::Perform() {
    if (startTime != 0) {
        RoutineHandle freeze = Run(FreezeInFirstPose());
        co_await Data::self->GameDelayTime(startTime);
        // With a startTime shorter than a frame the freeze may still be waiting, and would switch
        // the animator off after the next lines switch it on.
        freeze.Stop();
    }
    thisAni->SetEnabled(true);
    thisAni->Owner().Show();

    float cyclesPlayed = 0;
    while (aniShowType == AnimatorShowType::INTERVAL_PLAY) {
        co_await PlayUntil(cyclesPlayed + continueTimes);
        thisAni->SetEnabled(false);
        co_await Data::self->GameDelayTime(intervalTime);
        thisAni->SetEnabled(true);
        // Normalized time runs on across the rests, so the next target counts from the whole
        // cycles done: stopping at 1.02 gives 1, and one more cycle ends at 2.
        cyclesPlayed = std::floor(thisAni->CurrentState().normalizedTime);
    }
    while (aniShowType == AnimatorShowType::INTERVAL_APPEAR) {
        // The target is the same in each round, which relies on the state starting from zero when
        // shown again.
        co_await PlayUntil(continueTimes);
        thisAni->Owner().Hide();
        co_await Data::self->GameDelayTime(intervalTime);
        thisAni->Owner().Show();
    }
}

Routine DoAnimator::FreezeInFirstPose() {
    thisAni->Owner().SetActive(beAlwaysShow);
    thisAni->SetEnabled(true);
    // One enabled frame lets the animator apply its first pose before it is frozen.
    co_await NextFrame();
    thisAni->SetEnabled(false);
}

Routine DoAnimator::PlayUntil(float normalizedTime) {
    do {
        co_await NextFrame();
    } while (thisAni->CurrentState().normalizedTime < normalizedTime);
}
