#pragma once

#include <optional>

#include "engine/scene/Object.h"

/// Tells tools and tests what is where on the screen. The top hit at a pixel is Canvas::HitAt.
namespace UiProbe {

/// The pixels that a UI object's rectangle covers, from the bottom left. None if it is not under a canvas with a
/// camera.
std::optional<Rect> ScreenRect(const Object& object);

/// Whether a press on that pixel hits the object or something inside it, or goes where a press on the object would.
bool Reaches(Vec2 pixel, Object& object);

/// The shown objects that take presses and whose centre is on the screen and not covered, in hierarchy order.
List<Ref<Object>> Tappable();

}  // namespace UiProbe
