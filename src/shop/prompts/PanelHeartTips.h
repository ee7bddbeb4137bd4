#pragma once

#include "engine/scene/Component.h"

/// Offers energy to a player who is short of it.
class PanelHeartTips : public Component {
public:
    static void OpenPanel() { NotYetWritten("PanelHeartTips::OpenPanel"); }
};
