#pragma once

#include <optional>

#include "engine/render/shapes/Piece.h"

namespace shapes {

/// An ellipsoid that carries a face. Places on it are (azimuth, elevation) in degrees.
struct Skin {
    Vec3 radii{1};

    Vec3 NormalAt(Vec2 place) const;
    Vec3 PointAt(Vec2 place, float lift) const;

    /// A space that stands at the place, with +z out of the skin and +y towards its top.
    Mat4 FrameAt(Vec2 place, float lift) const;
};

/// A cartoon eye that faces +z. Angles are in degrees.
struct Eye {
    float radius = 1;
    Gradient iris;
    float irisSize = 33;
    Vec2 look{0};
    std::optional<float> lid;  // the elevation of the lid's edge
    float tilt = 0;            // lowers the lid on the side of -x
    bool mirrored = false;     // a mirrored eye still looks the way its twin does

    /// The lid takes the style's colour.
    Pieces Make(const Style& style) const;
};

/// An open mouth that hangs from its place. Sizes are in degrees.
struct Mouth {
    Vec2 size{60, 25};
    float smile = 0;  // how far the corners rise
    int teeth = 0;    // pointed ones along the top
    float fangs = 0;  // the length of two that stand out
    bool grin = false;
    bool tongue = true;

    Pieces Make(const Skin& skin, Vec2 place, const Style& style) const;
};

/// A tooth of that radius and length that hangs along -y.
Pieces MakeFang(Vec2 size, const Style& style);

/// A toy-like cone of that radius and height, standing on the origin.
FormPtr MakeCone(Vec2 size, float round);

}  // namespace shapes
