#pragma once

#include <optional>

#include "engine/scene/Object.h"

/// Keeps things drawn over a point of the world, such as bubbles and damage numbers, whole on the screen.
namespace OnTheScreen {

/// How far a rectangle of pixels must move to lie on the screen, `margin` pixels in from its edges where it fits.
Vec2 MoveInto(const Rect& pixels, float margin);

/// The smallest rectangle around both; `pixels` alone where nothing is covered yet.
Rect Around(const std::optional<Rect>& covered, const Rect& pixels);

/// The pixels that the shown graphics at and below an object cover together; none if none is shown.
std::optional<Rect> ShownPixels(const Object& object);

}  // namespace OnTheScreen
