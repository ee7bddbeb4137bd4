#pragma once

#include "engine/render/sprites/Font.h"
#include "engine/render/sprites/Typeface.h"

/// The painting of single letters, shared by live text and by sprites made of text.
namespace Lettering {

/// A letter's stroke together with its lowered copy.
GlyphMask Stroke(char32_t character, float pixelSize, const TextStyle& style);

/// The style's colour at a height above the baseline, given as a share of the font size.
Color ColorAt(const TextStyle& style, const PlacedGlyph& glyph, float height);

/// The layout's letters in one picture of that many pixels, which covers a box of `size`.
Bitmap Paint(const TextLayout& layout, const TextStyle& style, Vec2 size, glm::ivec2 pixels);

}  // namespace Lettering
