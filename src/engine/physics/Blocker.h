#pragma once

#include "engine/core/Math.h"

class Collider;
class Rigidbody;

/// A solid collider that gives way to nothing. The pointers hold until game code next runs.
struct Blocker {
    Bounds bounds;
    int layer = 0;
    Collider* collider = nullptr;
    Rigidbody* body = nullptr;
};
