#pragma once

#include "engine/scene/Component.h"

class Animator;

/// The hero who rides in a menu model, and strikes a pose when it does its trick.
class TolkUI : public Component {
public:
    /// The animator's "StateI".
    enum class StateType { None, Idle, Pose };

    int idleI = 0;
    int poseI = 0;
    StateType curStateType = StateType::None;

    /// A pose ends by itself.
    void SetStateType(StateType state);

private:
    void OnEnable() override { SetStateType(StateType::Idle); }
    void Update() override;

    Animator& Rig() const;
};
