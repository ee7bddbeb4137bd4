#pragma once

#include "engine/scene/Component.h"

/// The notice of the publication licence.
class PanelBanHao : public Component {
public:
    static void OpenPanel() { NotYetWritten("PanelBanHao::OpenPanel"); }
};
