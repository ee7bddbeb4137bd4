/*
 * Opening the screen and asking whether it is open need no instance, while showDetials does.
 */
#pragma once

#include "engine/scene/Component.h"

/// The garage, showing the tanks.
class PanelSelectTank : public Component {
public:
    static inline Ref<PanelSelectTank> self;

    static bool bePanelActive();
    void showDetials(bool change);
    static void OpenPanel(bool, bool, bool, bool) { NotYetWritten("PanelSelectTank::OpenPanel"); }
};
