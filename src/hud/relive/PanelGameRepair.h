#pragma once

#include "engine/scene/Component.h"
#include "state/RoleType.h"

/// Offers to repair a broken role before a level starts.
class PanelGameRepair : public Component {
public:
    static void OpenPanel(RoleType /*roleType*/, int /*roleI*/) { NotYetWritten("PanelGameRepair::OpenPanel"); }
};
