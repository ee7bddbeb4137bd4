#pragma once

#include "engine/scene/Component.h"
#include "state/RoleType.h"

/// Asks whether to buy a role.
class PanelBuyRoleTips : public Component {
public:
    static inline Ref<PanelBuyRoleTips> self;

    static void OpenPanel(RoleType roleType, int roleI);
};
