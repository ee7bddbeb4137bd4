#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/sprites/AtlasRegion.h"

class Json;
class AtlasSlot;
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
    /// A picture with more pixels than this is painted a band of rows at a time over a few frames, while the nearest
    /// step of it already painted is shown; of such bands a frame paints this many pixels, at least a row: a few
    /// milliseconds. A picture with no step painted yet is first painted at once at the finest step that has no more
    /// pixels than this, though no more than `kMostStepsCoarserAtFirst` steps coarser, so that it is not too blurred.
    static constexpr int kAreaPaintedAFrame = 128 * 1024;
    static constexpr int kMostStepsCoarserAtFirst = 3;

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
    /// The picture painted at `step`, or at a finer step already painted; or, while a large one is being painted,
    /// the nearest step already painted.
    AtlasRegion Painted(int step, float finest) const;
    AtlasRegion PaintedInBands(int step, float finest) const;
    /// Paints the whole picture at `step` at once.
    AtlasSlot& PaintInto(int step, float finest) const;
    const AtlasSlot* NearestPainted(int step) const;
    glm::ivec2 PixelsAt(float pixelsPerUnit) const;

    explicit Sprite(const SpriteSource* source) : source(source) {}

    const SpriteSource* source = nullptr;
};
