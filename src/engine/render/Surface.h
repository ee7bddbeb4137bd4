#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

/// How a picture is mixed with what lies behind it.
enum class Blend { Alpha, Additive };

/// What a stack of materials comes to for one draw.
struct Surface {
    Color color{1, 1, 1, 1};    // multiplies the vertex colours; an alpha below 1 makes the mesh see-through
    Color overlay{0, 0, 0, 0};  // laid over the lit colour, as strongly as its alpha
    Texture texture;
    Vec2 tiling{1};
    Vec2 offset{0};
    float snow = 0;
    Vec4 scanCenter{0};  // of a band of light across the mesh, and its half height; none while that is 0
    Vec4 scanColor{0};   // the band's light, and how far it reaches along the level to either side
    Texture lightmap;    // the baked light, when the renderer has some
    Vec4 lightmapPlacement{1, 1, 0, 0};  // its scale and offset onto that page
    bool unlit = false;
    bool transparent = false;
    Blend blend = Blend::Alpha;

    bool IsSeeThrough() const { return transparent || color.a < 1; }
};
