#pragma once

#include "engine/scene/Component.h"

/// The chest that rewards a stretch of an endless run.
class PanelEndLessGetTreasure : public Component {
public:
    static bool bePanelActive() { return NotYetWritten("PanelEndLessGetTreasure::bePanelActive"); }
    static void OpenPanel() { NotYetWritten("PanelEndLessGetTreasure::OpenPanel"); }
};
