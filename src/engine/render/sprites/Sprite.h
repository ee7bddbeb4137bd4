#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/sprites/AtlasRegion.h"

class Json;
class SpriteSource;

/// The edges of a nine-slice sprite that keep their size, in the sprite's own units.
struct SpriteBorder {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool IsEmpty() const { return left + top + right + bottom == 0; }
};

/// A flat picture: a drawing, a styled word or icon, or a model's portrait. As cheap to copy and compare as a pointer.
class Sprite {
public:
    /// The empty sprite: no name, no size, nothing to draw.
    Sprite() = default;

    /// A file under content/sprites, such as "ui/coin", or one of its variants, such as "ui/button:green".
    /// An unknown name is a content error.
    static Sprite Load(std::string_view name);
    static bool Exists(std::string_view name);
    /// A name, null, or one of the objects of docs/content/sprites.md.
    static Sprite FromJson(const Json& json);
    /// Solid white, for plain rectangles; it shares the atlas, so it does not break a batch.
    static Sprite White();
    Json ToJson() const;

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// The native size in canvas units.
    Vec2 Size() const;
    SpriteBorder Border() const;

    /// The picture with at least that many pixels to one of its units, painted on first use. Only for drawing.
    AtlasRegion Region(float pixelsPerUnit) const;
    /// The picture by itself, outside the atlas.
    Bitmap Paint(float pixelsPerUnit) const;

private:
    /// The picture painted at `step`, or at a finer step already painted.
    AtlasRegion Painted(int step, float finest) const;

    explicit Sprite(const SpriteSource* source) : source(source) {}

    const SpriteSource* source = nullptr;
};
