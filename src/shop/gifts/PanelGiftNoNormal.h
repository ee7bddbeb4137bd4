#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "state/RoleType.h"

/// Offers a special user a pack of currency, or the highest level.
class PanelGiftNoNormal : public Component {
public:
    static inline Ref<PanelGiftNoNormal> self;

    static void OpenPanel(int itemId, RoleType roleType, int roleI, std::function<void()> successAction);
};
