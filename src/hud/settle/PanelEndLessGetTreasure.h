#pragma once

#include "engine/scene/Component.h"

/// The chest that rewards a stretch of an endless run.
class PanelEndLessGetTreasure : public Component {
public:
    static bool bePanelActive() { return NotYetWritten("PanelEndLessGetTreasure::bePanelActive"); }

    /// Until the chest is there, the run goes straight on as if it had been closed.
    static void OpenPanel();
};
