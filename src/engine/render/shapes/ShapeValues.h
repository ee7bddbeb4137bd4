#pragma once

#include <string_view>

#include "engine/core/Json.h"
#include "engine/render/shapes/Piece.h"

namespace shapes {

/// A number, or a pair or triple of them, that must be above zero.
float ReadSize(const Json& json);
Vec2 ReadSize2(const Json& json);
Vec3 ReadSize3(const Json& json);

/// "x", "y" or "z", with or without a minus.
Vec3 ReadAxis(const Json& json);

/// A colour, or a list of colours from the bottom up.
Gradient ReadGradient(const Json& json);

/// The items of a list that must have that many at least.
const Json::Array& ReadItems(const Json& json, int least);

/// A list of [x, y] or [x, y, round] corners; `shape` holds the "round" and "smooth" for those without their own.
Contour ReadCorners(const Json& corners, const Json& shape, bool closed);

/// Corners, or one of {"oval"}, {"rect"}, {"star"} and {"half"}.
Contour ReadOutline(const Json& outline, const Json& shape);

/// `inherited`, changed by the style keys that the shape has.
Style ReadStyle(const Json& shape, Style inherited);
bool IsStyleKey(std::string_view key);

/// Where the copies of a shape stand, relative to its own place: one copy at the origin unless it has repeat keys.
std::vector<Mat4> ReadRepeats(const Json& shape);
bool IsRepeatKey(std::string_view key);

}  // namespace shapes
