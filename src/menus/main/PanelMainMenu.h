#pragma once

#include "framework/ui/Panel.h"

/// The start screen.
class PanelMainMenu : public Panel<PanelMainMenu> {
public:
    Ref<Object> cdKeyPanel;
    Ref<Object> btn360TF;

    static void OpenPanel(bool /*isFromCJQv*/) { NotYetWritten("PanelMainMenu::OpenPanel"); }
    void showEmailNum(int) { NotYetWritten("PanelMainMenu::showEmailNum"); }
};
