/*
 * Performs the stages of a screen's entrance in list order, in a routine timed by seconds or by an
 * animator's progress; a new Play stops the routine before it.
 */
#include "framework/ui/StagedIntro.h"

#include "engine/animation/Animator.h"

namespace {

constexpr float kPopStartScale = 0.1f;

Routine RunByClock(List<StagedIntro::Stage> stages) {
    float reached = 0;
    for (const StagedIntro::Stage& stage : stages) {
        // Stage times count from the start, so only the difference is waited: 0.5, 0.5 and 1.2
        // wait 0.5, nothing and 0.7.
        if (stage.time > reached) {
            co_await Seconds(stage.time - reached);
            reached = stage.time;
        }
        stage.action();
    }
}

Routine RunByClip(Ref<Animator> animator, List<StagedIntro::Stage> stages) {
    co_await NextFrame();
    for (const StagedIntro::Stage& stage : stages) {
        while (animator->CurrentState().normalizedTime < stage.time) {
            co_await NextFrame();
        }
        stage.action();
        // Stages lie at least a frame apart while the clip plays; once it has ended, this wait is
        // skipped.
        if (!animator->CurrentState().HasEnded()) {
            co_await NextFrame();
        }
    }
}

}  // namespace

void StagedIntro::Play(Component& screen, List<Stage> stages) {
    routine.Stop();
    routine = screen.Run(RunByClock(std::move(stages)));
}

void StagedIntro::Play(Component& screen, Ref<Animator> animator, List<Stage> stages) {
    routine.Stop();
    routine = screen.Run(RunByClip(animator, std::move(stages)));
}

Tween StagedIntro::PopIn(Ref<Object> part, float seconds) {
    // An earlier tween left running would compete for the part's scale.
    Tween::KillAll(part);
    part->SetLocalScale(kPopStartScale);
    part->Show();
    return Tween::Scale(part, 1, seconds);
}
