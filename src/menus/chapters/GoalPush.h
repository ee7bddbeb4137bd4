#pragma once

#include "engine/scene/Component.h"

/// The role that a goal screen offers.
class GoalPush : public Component {
public:
    void showPushDetails() { NotYetWritten("GoalPush::showPushDetails"); }
};
