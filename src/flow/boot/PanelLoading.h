#pragma once

#include "engine/scene/Component.h"

/// The screen that covers every scene change.
class PanelLoading : public Component {
public:
    static inline Ref<PanelLoading> Self;

    void openPanel();
    void exitPanel();
};
