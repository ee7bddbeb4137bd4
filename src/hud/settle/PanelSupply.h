#pragma once

#include "engine/scene/Component.h"

/// The supply station's offer of repairs and roles, between two waves of an endless run.
class PanelSupply : public Component {
public:
    static void OpenPanel() { NotYetWritten("PanelSupply::OpenPanel"); }
};
