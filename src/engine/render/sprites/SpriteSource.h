#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/render/sprites/Atlas.h"
#include "engine/render/sprites/Sprite.h"

/// What a sprite is made from. Each exists once and for good, so sprites can simply point at it.
class SpriteSource {
public:
    std::string name;
    Vec2 size{0};
    SpriteBorder border;
    std::function<Bitmap(glm::ivec2 pixels)> paint;
    /// Only the rows from `first` down, `rows` of them, of what `paint` gives at that size; empty for a source that
    /// paints only whole pictures.
    std::function<Bitmap(glm::ivec2 pixels, int first, int rows)> paintRows;

    /// Its pictures in the atlas, by scale step.
    mutable std::map<int, AtlasSlot> pictures;
};
