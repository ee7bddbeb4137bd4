#pragma once

#include <array>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

/// Where a premultiplied picture lies in a texture. Good for this frame only: pictures that go unused are dropped.
struct AtlasRegion {
    Texture texture;  // none: nothing to draw
    Vec2 uvBottomLeft{0};
    Vec2 uvTopRight{0};
    bool isPlain = false;          // white all over, so that the tint alone draws it, with no need to read the texture
    Rect shown{Vec2(0), Vec2(1)};  // what is not transparent, and a pixel round it for the filter, in shares as `Uv`
    std::array<Rect, 2> opaque{};  // where all that the filter reads is wholly opaque, in shares as `Uv`; none: unknown

    /// The texture coordinate of a point of the picture: (0, 0) is its bottom left, (1, 1) its top right.
    Vec2 Uv(Vec2 point) const { return uvBottomLeft + (uvTopRight - uvBottomLeft) * point; }
};
