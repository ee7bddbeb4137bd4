#pragma once

#include "engine/scene/Component.h"

/// The shop.
class PanelGameShop : public Component {
public:
    static bool bePanelActive() { return NotYetWritten("PanelGameShop::bePanelActive"); }
    static void OpenPanel() { NotYetWritten("PanelGameShop::OpenPanel"); }
    static void ShowViewIndex(int /*page*/) { NotYetWritten("PanelGameShop::ShowViewIndex"); }
};
