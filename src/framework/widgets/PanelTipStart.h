#pragma once

#include "engine/scene/Component.h"

class RectTransform;

/// On a screen whose art lies where toasts come to rest: while the screen is in view, toasts start at its own place.
class PanelTipStart : public Component {
public:
    Ref<RectTransform> rectTrans;  // marks where tips start
};
