#pragma once

#include "engine/scene/Component.h"

/// The plane's skill in the sky: a row of drones across the view.
class FollowCFlySkill : public Component {
public:
    void SetFlySkill() { NotYetWritten("FollowCFlySkill::SetFlySkill"); }
};
