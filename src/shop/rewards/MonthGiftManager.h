#pragma once

#include "engine/render/sprites/Sprite.h"
#include "engine/scene/Component.h"

/// Holds the pictures of the monthly card.
class MonthGiftManager : public Component {
public:
    static inline Ref<MonthGiftManager> self;

    Sprite btnImg;
};
