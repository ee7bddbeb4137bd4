#pragma once

#include "engine/core/Math.h"

/// A move of the tank's body during a skill's preparation.
struct MoveEvent {
    Vec3 distanceMoveV3;  // the local position to go to
    float moveTM = 0;     // seconds; 0 is no move
};
