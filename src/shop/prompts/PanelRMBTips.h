#pragma once

#include "engine/scene/Component.h"

/// Tells the player that they are short of diamonds or coins.
class PanelRMBTips : public Component {
public:
    static inline Ref<PanelRMBTips> self;

    static void OpenPanel(int constID, bool shopIn);
};
