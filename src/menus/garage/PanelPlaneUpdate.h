/*
 * The open state can be asked without an instance; showDetials needs one.
 */
#pragma once

#include "engine/scene/Component.h"

/// Raises a plane's level.
class PanelPlaneUpdate : public Component {
public:
    static inline Ref<PanelPlaneUpdate> self;

    static bool bePanelActive();
    void showDetials(bool change);
};
