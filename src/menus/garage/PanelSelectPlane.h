#pragma once

#include "engine/scene/Component.h"

/// The garage, showing the planes.
class PanelSelectPlane : public Component {
public:
    static inline Ref<PanelSelectPlane> self;

    static bool bePanelActive();
    void showDetials(bool change);
};
