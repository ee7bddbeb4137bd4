#pragma once

#include "engine/core/Math.h"

/// Which frames are drawn. The game runs every frame; in software, where drawing a menu costs the processor about as
/// much as a fight, a menu that the player has left alone for a moment is drawn only every second frame, and every
/// fourth while he is at another window. What moves on a menu at rest (a ray backdrop turning, a bobbing tank, a
/// turntable) moves slowly.
class DrawingPace {
public:
    /// What the frame about to be drawn shows, and who is busy with it.
    struct Moment {
        bool isSoftware = false;
        bool isMenu = false;    // or a screen that stands as still as one: a fight under its pause, say
        bool hasInput = false;  // as HasInput tells
        bool isMoviePlaying = false;
        bool isAway = false;  // the window has not the keyboard: the player is at another one
    };

    /// How long a menu stays untouched before it is at rest: long enough for what a press opened to settle.
    static constexpr float kSettleSeconds = 1;
    /// One frame of so many is drawn on a menu at rest, and on one at rest while the player is away.
    static constexpr int kRestingStride = 2;
    static constexpr int kAwayStride = 4;

    /// Whether the player did anything in this frame: a key, the mouse's button or a finger went down or up, the
    /// pointer or a finger moved, the wheel turned or text was typed. `pointer` is where the pointer was in the frame
    /// before. A key or a button held still is not busy with a still screen: what a fight held as it stopped under its
    /// pause or a panel would keep every frame drawn.
    static bool HasInput(Vec2& pointer);

    /// Whether this frame is to be drawn. Called once each frame, with the frame's length on the real clock.
    bool IsDrawn(const Moment& moment, float seconds);

private:
    float quietSeconds = 0;
    int framesLeftOut = 0;
};
