#pragma once

#include "engine/scene/Component.h"

/// The birthday pack.
class PanelGiftZqLW : public Component {
public:
    static inline bool beBuyGiftZqLW = false;
};
