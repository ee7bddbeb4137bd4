#pragma once

#include "engine/scene/Component.h"

/// The sound switch, and the way to the help and about pages.
class PanelGameOption : public Component {
public:
    static void OpenPanel() { NotYetWritten("PanelGameOption::OpenPanel"); }
};
