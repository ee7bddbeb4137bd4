#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/scene/Layers.h"

/// The settings of "config/physics".
struct PhysicsRules {
    using Matrix = std::array<LayerMask, Layers::kMaxCount>;

    static PhysicsRules Load();

    Vec3 gravity;
    float friction = 0;
    float longestStride = 0;  // game code that moves a body further at once puts it there, past anything between
    Matrix blocks;            // per layer: those whose solid colliders stand in its way
    Matrix ignores;           // per layer: those of whose contacts nobody hears
};
