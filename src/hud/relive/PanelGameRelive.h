#pragma once

#include "engine/scene/Component.h"

/// Offers to bring a destroyed tank or plane back.
class PanelGameRelive : public Component {
public:
    static inline Ref<PanelGameRelive> self;

    static void OpenPanel();
    static bool bePanelActive();

    Ref<Object> btnRepair;
};
