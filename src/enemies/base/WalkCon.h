#pragma once

#include "engine/scene/Object.h"

class WalkPathControl;

/// How a monster walks in along a path.
struct WalkCon {
    Ref<WalkPathControl> walkPath;
    Ref<Object> creatPosition;    // where it appears: the start of the path
    float walkTime = 0;           // seconds for the whole path
    float walkExactValue = 0.2f;  // it faces this share of the path ahead; 0 keeps its facing
    bool isNotAwake = false;      // it cannot be hit before the path's end
};
