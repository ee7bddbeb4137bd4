#pragma once

#include "engine/scene/Component.h"

class RectTransform;

/// On a screen whose art lies where toasts come to rest, or where a role's level-up flourish stands: while the screen
/// is in view, toasts start, and the flourish stands, at its own places.
class PanelTipStart : public Component {
public:
    Ref<RectTransform> rectTrans;  // marks where tips start; may be left out
    Ref<RectTransform> levelUpAt;  // marks where the flourish stands; may be left out
};
