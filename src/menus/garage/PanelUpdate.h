#pragma once

#include "engine/scene/Component.h"

/// The small panel that raises the level of one role.
class PanelUpdate : public Component {
public:
    static inline Ref<PanelUpdate> self;

    static bool bePanelActive();
    void showDetials();
};
