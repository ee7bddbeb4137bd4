#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/sprites/AtlasRegion.h"

class Json;

/// How letters are painted. The default is the game's own: white, with an ink stroke repeated a little lower.
struct TextStyle {
    float size = 24;
    Color color{1, 1, 1, 1};           // its alpha fades the stroke too
    std::optional<Color> bottomColor;  // makes a gradient, with `color` at the top
    Color strokeColor = Color::Hex(0x2B1B4D);
    float stroke = 0.1f;  // as a share of the size; 0 for plain letters
    float drop = 0.07f;   // how far the stroke is repeated below, as a share of the size

    /// The name of a style in content/config/text-styles.json, or an object of these fields, with an optional "like":
    /// name.
    static TextStyle FromJson(const Json& json);
    static TextStyle Named(std::string_view name);
    bool operator==(const TextStyle&) const = default;
};

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The room that a text is laid out in.
struct TextBox {
    Vec2 size{0};
    TextAlign align = TextAlign::Center;
    bool wrap = false;
    bool shrink = false;  // makes the letters smaller until all of them are inside
    float lineSpacing = 1;
    bool tags = true;  // reads <color=#rrggbb>...</color> and <icon=name>; off for what a player types

    bool operator==(const TextBox&) const = default;
};

/// One rectangle to draw, in the text box's units: origin at its bottom left, y up. Colours are not premultiplied.
struct TextQuad {
    Vec2 bottomLeft;
    Vec2 topRight;
    AtlasRegion region;
    Color bottomColor;
    Color topColor;
};

/// A character at its place.
struct PlacedGlyph {
    char32_t character = 0;
    Vec2 pen{0};  // on the baseline
    float advance = 0;
    std::optional<Color> color;  // from a tag
};

/// A text broken into lines and placed in a box. Making one needs no graphics; keep it until the text changes.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0;  // after shrinking
    int lineCount = 0;
    Vec2 size{0};      // of the lines, without the stroke
    Vec2 end{0};       // the middle of a caret after the last character
    bool fits = true;  // whether the lines are inside the box
};

/// The game's lettering: rounded Latin letters and digits, Chinese, and icons, picked character by character.
class Font {
public:
    /// From one line to the next, as a share of the font size.
    static constexpr float kLineHeight = 1.25f;

    static TextLayout Layout(std::string_view text, float fontSize, const TextBox& box);
    /// The size of the text without wrapping.
    static Vec2 Measure(std::string_view text, float fontSize);
    /// Appends all strokes, then all letters. Only for drawing, and anew for each frame. The style's size is not used.
    static void AppendQuads(const TextLayout& layout, const TextStyle& style, float pixelsPerUnit,
                            std::vector<TextQuad>& quads);
};
