#pragma once

#include "engine/scene/Component.h"

/// The result screen of an endless run.
class PanelEndLessSettle : public Component {
public:
    static void OpenPanel() { NotYetWritten("PanelEndLessSettle::OpenPanel"); }
};
