#pragma once

#include "engine/scene/Component.h"

/// The plane's missile launcher. When shown it drops one missile and hides itself again.
class FollowCSkill : public Component {
public:
    Ref<Object> bullet;
    Ref<Object> skillpoint;

private:
    void OnEnable() override;
};
