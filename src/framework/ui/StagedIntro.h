#pragma once

#include <functional>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

class Animator;

/// Brings in the parts of a screen one after another:
///
///     intro.Play(*this, {{0, [this] { card->Show(); }}, {0.3f, [this] { canClick = true; }}});
///
/// It runs as a routine of the screen, so hiding the screen ends it. However long a frame is, no stage is left out.
class StagedIntro {
public:
    struct Stage {
        float time = 0;  // from the start of the intro; stages come in rising order
        std::function<void()> action;
    };

    /// Times are game seconds. Stages at 0 run at once. An intro that is still playing is dropped.
    void Play(Component& screen, List<Stage> stages);

    /// Times are shares of the animator's current clip, at most 1. One stage runs in a frame until the clip has ended.
    void Play(Component& screen, Ref<Animator> animator, List<Stage> stages);

    bool IsPlaying() const { return routine.IsRunning(); }

    /// Shows a part and swells it from a tenth of its size.
    static Tween PopIn(Ref<Object> part, float seconds);

private:
    RoutineHandle routine;
};
