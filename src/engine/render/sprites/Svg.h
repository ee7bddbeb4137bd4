#pragma once

#include <string>

#include "engine/core/Json.h"
#include "engine/render/Bitmap.h"
#include "engine/render/sprites/Sprite.h"

/// A drawing with its parameters filled in, reduced to the part of SVG that the rasteriser really draws.
class Svg {
public:
    /// `variant` may be empty and `arguments` null. Anything that would not be drawn as written is a ContentError.
    Svg(const std::string& fileName, const std::string& text, const std::string& variant, const Json& arguments);

    Vec2 Size() const { return size; }
    SpriteBorder Border() const { return border; }

    /// The drawing stretched over exactly that many pixels.
    Bitmap Rasterize(glm::ivec2 pixels) const;
    /// Of the same picture, only `rows` rows from row `first` down.
    Bitmap RasterizeRows(glm::ivec2 pixels, int first, int rows) const;

private:
    Vec2 corner;
    Vec2 size;
    SpriteBorder border;
    std::string body;
};
