#pragma once

#include "engine/scene/Component.h"

/// The shop.
class PanelGameShop : public Component {
public:
    static bool bePanelActive() { return NotYetWritten("PanelGameShop::bePanelActive"); }
};
