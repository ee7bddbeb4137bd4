/*
 * Turns laid-out text into quads that show pictures of glyphs from the shared atlas. AppendQuads
 * settles one painting size for the text, AppendLayer goes through the glyphs for one layer, and
 * Painted finds or paints each picture. A region taken from the atlas is good for the current
 * frame only, so the quads have to be appended anew for the next.
 */
#include "engine/render/sprites/Font.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/render/sprites/Atlas.h"
#include "engine/render/sprites/Lettering.h"

namespace {

/// Letters seldom lie on whole pixels; painting them a little finer keeps them crisp all the same.
constexpr float kOversampling = 1.2f;
constexpr float kSmallestPixelSize = 8;
// Just under 2 to the power 7.5, so that the largest step is 15. The smallest size gives step 6,
// so a step is never negative and fits its 8 bits in KeyOf.
constexpr float kLargestPixelSize = 181;

enum class Layer { Stroke, Letter };

/// A glyph in the atlas, white, with its corners as shares of the font size.
struct PaintedGlyph {
    AtlasSlot slot;
    Vec2 bottomLeft{0};
    Vec2 topRight{0};
};

// From the lowest bit: 32 for the character, 8 for the step, 8 for the drop, 8 for the stroke and
// one that marks strokes. Letters leave the style out, so one white picture serves text of any
// style.
uint64_t KeyOf(char32_t character, int step, Layer layer, const TextStyle& style) {
    const auto byte = [](float share) -> uint64_t { return std::clamp<long>(std::lround(share * 255), 0, 255); };
    const uint64_t stroke = layer == Layer::Stroke ? 1 << 16 | byte(style.stroke) << 8 | byte(style.drop) : 0;
    return stroke << 40 | static_cast<uint64_t>(step) << 32 | character;
}

/// The mask in white, inside one clear pixel all round, which lets its edges be filtered smoothly.
Bitmap Whitened(const GlyphMask& mask) {
    Bitmap picture(mask.width + 2, mask.height + 2);
    for (int y = 0; y < mask.height; y++) {
        for (int x = 0; x < mask.width; x++) {
            const uint8_t coverage = mask.coverage[y * mask.width + x];
            picture.At(x + 1, y + 1) = {coverage, coverage, coverage, coverage};
        }
    }
    return picture;
}

const PaintedGlyph& Painted(char32_t character, int step, Layer layer, const TextStyle& style) {
    static std::unordered_map<uint64_t, PaintedGlyph> painted;
    // Entries stay when their pictures lapse, and rehashing does not move them, so the returned
    // reference stays valid.
    PaintedGlyph& glyph = painted[KeyOf(character, step, layer, style)];
    if (!glyph.slot.IsFilled() || glyph.slot.IsDueToMove()) {
        const float pixelSize = Atlas::ScaleOf(step);
        const GlyphMask mask = layer == Layer::Stroke ? Lettering::Stroke(character, pixelSize, style)
                                                      : Typeface::Rasterize(character, pixelSize, 0);
        glyph.slot.Fill(Whitened(mask));
        // Takes in the clear pixel round the mask; dividing by the painted size makes the corners
        // independent of the step.
        glyph.bottomLeft = Vec2(mask.left - 1, mask.top - mask.height - 1) / pixelSize;
        glyph.topRight = Vec2(mask.left + mask.width + 1, mask.top + 1) / pixelSize;
    }
    return glyph;
}

void AppendLayer(const TextLayout& layout, const TextStyle& style, int step, Layer layer,
                 std::vector<TextQuad>& quads) {
    // Strokes overlap each other and show through a fading letter, so they fade sooner.
    Color ink = style.strokeColor;
    ink.a *= style.color.a * style.color.a;
    for (const PlacedGlyph& placed : layout.glyphs) {
        if (placed.character <= ' ') {
            continue;
        }
        const PaintedGlyph& glyph = Painted(placed.character, step, layer, style);
        const bool inked = layer == Layer::Stroke;
        quads.push_back({placed.pen + glyph.bottomLeft * layout.fontSize, placed.pen + glyph.topRight * layout.fontSize,
                         glyph.slot.Use(), inked ? ink : Lettering::ColorAt(style, placed, glyph.bottomLeft.y),
                         inked ? ink : Lettering::ColorAt(style, placed, glyph.topRight.y)});
    }
}

}  // namespace

void Font::AppendQuads(const TextLayout& layout, const TextStyle& style, float pixelsPerUnit,
                       std::vector<TextQuad>& quads) {
    const float pixelSize = layout.fontSize * pixelsPerUnit * kOversampling;
    // A size of 19.2 goes up to step 9, painted at about 22.6.
    const int step = Atlas::StepFor(std::min(std::max(kSmallestPixelSize, pixelSize), kLargestPixelSize));
    // Strokes go in before any letter, so that, drawn in order, no stroke covers a neighbouring
    // letter.
    if (style.stroke > 0) {
        AppendLayer(layout, style, step, Layer::Stroke, quads);
    }
    AppendLayer(layout, style, step, Layer::Letter, quads);
}
