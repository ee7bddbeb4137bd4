#pragma once

#include "engine/scene/Object.h"

/// Tells a flier which spline to take, and how.
struct AddMovePath {
    Vec3 startAngle;                    // of the spawned path
    bool BeRotationTargetPath = false;  // the flier faces the other way, and turns with the path
    float moveSpeed = 0;
    Ref<Object> movePath;  // a template for the path pool
};
