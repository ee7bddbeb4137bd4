#pragma once

#include "engine/scene/Component.h"

/// The reward for a won boss challenge.
class PanelReward : public Component {
public:
    static void OpenPanel() { NotYetWritten("PanelReward::OpenPanel"); }
};
