#pragma once

#include "engine/scene/Component.h"

/// The shooting stretch in the sky, in which the player steers the plane.
class FlyShootModel : public Component {
public:
    static inline Ref<FlyShootModel> self;

    Ref<Object> targetPos;         // the point that the plane flies to
    Ref<Object> accelerateEffect;  // optional
};
