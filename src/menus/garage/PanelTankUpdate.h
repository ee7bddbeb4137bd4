/*
 * The open state can be asked without an instance; showDetials needs one.
 */
#pragma once

#include "engine/scene/Component.h"

/// Raises a tank's level.
class PanelTankUpdate : public Component {
public:
    static inline Ref<PanelTankUpdate> self;

    static bool bePanelActive();
    void showDetials(bool change);
};
