#pragma once

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/scene/Component.h"
#include "framework/effects/AnimaPointEffect.h"

/// A row of effects that a state behaviour plays along with its state.
class AnimatorEvent : public Component {
public:
    List<AnimaPointEffect> pointEffects;
    int pointEffI = 0;  // the next one

    void SetInit() { pointEffI = 0; }

    /// Fires the next point if its time has come; never more than one.
    void UpdateAnima(const AnimatorStateInfo& stateInfo);
};
