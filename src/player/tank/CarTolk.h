#pragma once

#include "engine/scene/Component.h"

/// The little driver who rides in a tank and acts out what happens to it.
class CarTolk : public Component {
public:
    /// The values are those of the animator's parameter "StateI".
    enum class StateType { None, Idle, Pose, Hurt, Win, Skill, Stun };

    int idleI = 0;
    int poseI = 0;
    StateType curStateType = StateType::None;

    void SetStateType(StateType state);

private:
    void OnLoaded(const Json& source) override;
    void OnEnable() override;
    void Update() override;

    /// The clip after which the driver goes back to idling, or nothing.
    std::string PassingClip() const;
};
