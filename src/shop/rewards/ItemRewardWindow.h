#pragma once

#include "engine/scene/Component.h"

/// Shows the items, or the card, that the player has got.
class ItemRewardWindow : public Component {
public:
    static inline bool isShowItem = false;
    static inline int curCardID = 0;
};
