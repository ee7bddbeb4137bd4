#pragma once

#include "engine/scene/Component.h"

class Animator;

/// The pilot who sits in a plane.
class PlaneTolk : public Component {
public:
    /// The animator's "StateI".
    enum class StateType { None, Idle, Pose, Rush };

    StateType curStateType = StateType::None;

    /// A pose ends by itself.
    void SetStateType(StateType state);

private:
    void OnCreate() override;
    void Update() override;

    Ref<Animator> animator;
    int variant = 0;  // which of the animator's idles, poses and rushes are this pilot's
};
