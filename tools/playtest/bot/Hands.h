#pragma once

#include <optional>

#include "engine/platform/Input.h"
#include "engine/scene/Object.h"

/// All that the bot can do: the pointer, and the keys A, D, J and back. A tactic says anew in each frame what it holds.
class Hands {
public:
    enum class Way { Nowhere, Left, Right };

    Hands() = default;
    Hands(const Hands&) = delete;
    Hands& operator=(const Hands&) = delete;
    ~Hands();

    void Drive(Way way) { wanted.way = way; }
    void Shoot() { wanted.isShooting = true; }
    void PressBack() { wanted.isOnBack = !held.isOnBack; }

    /// Keeps the pointer down on that pixel, so that doing it in frame after frame is a drag.
    void Touch(Vec2 pixel) { wanted.pointer = pixel; }

    /// Presses an object's centre for one frame. Answers false if it is hidden or covered, or the pointer is still
    /// down.
    bool Tap(Object& object);

    /// Sends what has changed since the last frame to the game.
    void Apply();

private:
    struct Grip {
        Way way = Way::Nowhere;
        bool isShooting = false;
        bool isOnBack = false;
        std::optional<Vec2> pointer;
    };

    void ApplyPointer() const;

    Grip held;
    Grip wanted;
};
