/*
 * Paints a layout's letters into a bitmap in software, laying strokes and faces over one another
 * as coverage masks. Paint scales the layout's positions to pixels, takes each mask from Typeface
 * or from Stroke, and stamps it in one colour per row. The blending leaves colours premultiplied
 * in the bitmap.
 */
#include "engine/render/sprites/Lettering.h"

#include <algorithm>
#include <cmath>

namespace {

// Both are shares of the font size above the baseline. At a height of 0.375 the share is (0.375 +
// 0.05) / 0.85 = 0.5, half way between the two colours.
constexpr float kGradientBottom = -0.05f;
constexpr float kGradientTop = 0.8f;

void LayOver(Pixel& pixel, Color color, uint8_t coverage) {
    const float alpha = color.a * coverage / 255;
    const auto mix = [alpha](uint8_t below, float above) {
        return static_cast<uint8_t>(below * (1 - alpha) + above * 255 * alpha + 0.5f);
    };
    pixel = {mix(pixel.r, color.r), mix(pixel.g, color.g), mix(pixel.b, color.b), mix(pixel.a, 1)};
}

/// `colorAt` takes the height of a row above the baseline, in pixels.
void Stamp(Bitmap& picture, const GlyphMask& mask, Vec2 pen, const auto& colorAt) {
    const int left = std::lround(pen.x) + mask.left;
    // Pens count up from the bottom edge and bitmap rows count down from the top, hence the
    // subtraction.
    const int top = picture.height - std::lround(pen.y) - mask.top;
    // Clipped to the picture, so a letter may hang over an edge.
    for (int y = std::max(top, 0); y < std::min(top + mask.height, picture.height); y++) {
        const Color color = colorAt(mask.top - (y - top));
        for (int x = std::max(left, 0); x < std::min(left + mask.width, picture.width); x++) {
            LayOver(picture.At(x, y), color, mask.coverage[(y - top) * mask.width + x - left]);
        }
    }
}

}  // namespace

GlyphMask Lettering::Stroke(char32_t character, float pixelSize, const TextStyle& style) {
    const GlyphMask once = Typeface::Rasterize(character, pixelSize, style.stroke * pixelSize);
    const int drop = once.coverage.empty() ? 0 : std::lround(style.drop * pixelSize);
    GlyphMask mask = once;
    mask.height += drop;
    mask.coverage.resize(mask.width * mask.height);
    // Reads from `once` and writes to `mask`, so a row already lowered is not lowered again. The
    // larger coverage wins where the two copies overlap.
    for (size_t i = 0; i < once.coverage.size(); i++) {
        uint8_t& lower = mask.coverage[i + drop * mask.width];
        lower = std::max(lower, once.coverage[i]);
    }
    return mask;
}

Color Lettering::ColorAt(const TextStyle& style, const PlacedGlyph& glyph, float height) {
    if (glyph.color) {
        return {glyph.color->r, glyph.color->g, glyph.color->b, glyph.color->a * style.color.a};
    }
    const float share = (height - kGradientBottom) / (kGradientTop - kGradientBottom);
    Color color = Lerp(style.bottomColor.value_or(style.color), style.color, share);
    color.a = style.color.a;
    return color;
}

Bitmap Lettering::Paint(const TextLayout& layout, const TextStyle& style, Vec2 size, glm::ivec2 pixels) {
    Bitmap picture(pixels.x, pixels.y);
    const Vec2 scale = Vec2(pixels) / size;
    const float pixelSize = layout.fontSize * scale.y;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (style.stroke > 0) {
            const GlyphMask mask = Stroke(glyph.character, pixelSize, style);
            Stamp(picture, mask, glyph.pen * scale, [&](int) { return style.strokeColor; });
        }
    }
    // A second pass, so that no stroke covers the face of a neighbouring letter.
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const GlyphMask mask = Typeface::Rasterize(glyph.character, pixelSize, 0);
        Stamp(picture, mask, glyph.pen * scale, [&](int height) { return ColorAt(style, glyph, height / pixelSize); });
    }
    return picture;
}
