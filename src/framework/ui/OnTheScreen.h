#pragma once

#include <optional>

#include "engine/scene/Object.h"

/// Keeps things drawn over a point of the world, such as bubbles and damage numbers, whole on the screen.
namespace OnTheScreen {

/// How far a rectangle of pixels must move to lie on the screen, `margin` pixels in from its edges where it fits.
Vec2 MoveInto(const Rect& pixels, float margin);

/// How far a rectangle of pixels must move to lie clear of another, such as a widget of the HUD, `margin` pixels
/// beside it: the shortest way out that stays on the screen. Nothing when they do not overlap.
Vec2 MoveClearOf(const Rect& pixels, const Rect& covered, float margin);

/// The pixels that an object which grows from a point of the screen, as a bubble grows from its tail, covers at its
/// full size; none if it is not on a screen.
std::optional<Rect> FullSizePixels(const Object& object, Vec2 growsFrom);

/// The smallest rectangle around both; `pixels` alone where nothing is covered yet.
Rect Around(const std::optional<Rect>& covered, const Rect& pixels);

/// The pixels that the shown graphics at and below an object cover together; none if none is shown.
std::optional<Rect> ShownPixels(const Object& object);

}  // namespace OnTheScreen
