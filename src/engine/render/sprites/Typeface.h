#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

/// How much of each pixel a glyph covers, rows from the top.
struct GlyphMask {
    int left = 0;  // from the pen to the first column
    int top = 0;   // from the baseline up to the top edge
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;

    /// The coverage of the pixel whose top left corner is at (x, y) from the pen, y up; 0 outside the mask.
    uint8_t At(int x, int y) const;
};

/// The installed fonts, seen as one: each character comes from the first of them that has it.
class Typeface {
public:
    /// The height above the baseline of the middle of a line of text, as a share of the font size.
    static constexpr float kMiddle = 0.37f;

    /// How far the pen moves, as a share of the font size.
    static float Advance(char32_t character);
    /// The character at that font size in pixels, fattened as the look asks and then by `stroke` pixels all round.
    static GlyphMask Rasterize(char32_t character, float pixelSize, float stroke);
    /// An icon by its name in the icon font ("cog") or by its code ("f013").
    static std::optional<char32_t> FindIcon(std::string_view name);
};
