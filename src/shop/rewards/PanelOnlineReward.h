#pragma once

#include "engine/scene/Component.h"

/// The daily gift for a player without a network.
class PanelOnlineReward : public Component {
public:
    static void OpenPanel() { NotYetWritten("PanelOnlineReward::OpenPanel"); }
};
