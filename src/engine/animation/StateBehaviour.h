#pragma once

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Ref.h"

class Animator;

/// Code that runs while an animator is in one state. Each animator has its own instance for each state that names the
/// class, and keeps it for life. Register it as `REGISTER(WalkPig, StateBehaviour, FIELDS(speed))`.
///
/// The calls come in the animator's step, after updates, routines and tweens. An exception ends that call only.
class StateBehaviour : public Referable {
public:
    /// After the old state's OnExit. Also for the default state, and when Play restarts this one.
    virtual void OnEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}

    /// At each step after the one that entered the state, also at speed 0 and while the game is paused.
    virtual void OnUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}

    /// Not when the object is hidden or destroyed.
    virtual void OnExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};
