#pragma once

#include "engine/scene/Component.h"
#include "state/RoleType.h"

/// Offers a role to try for the rest of the level, or to buy.
class PanelTryUseRole : public Component {
public:
    static inline Ref<PanelTryUseRole> self;

    static void OpenPanel(RoleType roleType, int roleI, bool buy, bool successPop, std::function<void()> successAction);
    static bool bePanelActive() { return NotYetWritten("PanelTryUseRole::bePanelActive"); }
};
