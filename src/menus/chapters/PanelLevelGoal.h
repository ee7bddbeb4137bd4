#pragma once

#include "engine/scene/Component.h"

class GoalPush;

/// Shows a chapter's goal before it starts.
class PanelLevelGoal : public Component {
public:
    static inline Ref<PanelLevelGoal> self;

    Ref<GoalPush> goalPush;

    static bool bePanelActive() { return self && self->Owner().IsActive(); }
};
