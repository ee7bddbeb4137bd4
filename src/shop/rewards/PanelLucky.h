#pragma once

#include "engine/scene/Component.h"

/// The treasure hunt.
class PanelLucky : public Component {
public:
    static void OpenPanel() { NotYetWritten("PanelLucky::OpenPanel"); }
};
