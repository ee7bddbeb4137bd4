/*
 * Lays out the string and draws it from a cached layout. Draw asks Layout for the lines, turns
 * them into quads with the style and the overriding colours, and adds a blinking caret where the
 * text ends if one is wanted.
 */
#include "engine/ui/Text.h"

#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "engine/render/sprites/Sprite.h"
#include "engine/ui/Brush.h"

REGISTER(Text, Graphic, FIELDS(text, style, fontSize, outlineColor, align, wrap, lineSpacing, tags), CALLS(SetText));

namespace {

constexpr float kCaretWidth = 2;
constexpr float kCaretPeriod = 1;  // real seconds

}  // namespace

const TextLayout& Text::Layout() const {
    const Vec2 room = Area().Size();
    const bool hasRoom = room.x > 0 && room.y > 0;
    const TextBox box{room, align, wrap && room.x > 0, hasRoom, lineSpacing, tags};
    const float size = fontSize.value_or(style.size);
    // The key holds what Font::Layout is given, so a new colour costs no new layout. Any further
    // input to the layout has to join this test, or stale lines are drawn.
    if (cache.text != text || cache.fontSize != size || cache.box != box) {
        cache = {text, size, box, Font::Layout(text, size, box)};
    }
    return cache.layout;
}

void Text::Draw(Brush& brush) const {
    TextStyle look = style;
    look.color = color;
    look.strokeColor = outlineColor.value_or(style.strokeColor);

    std::vector<TextQuad> quads;
    Font::AppendQuads(Layout(), look, brush.PixelsPerUnit(), quads);
    const Vec2 corner = Area().LocalRect().min;
    for (const TextQuad& quad : quads) {
        const Rect rect{corner + quad.bottomLeft, corner + quad.topRight};
        brush.GradientQuad(rect, quad.region, quad.bottomColor, quad.topColor);
    }
    // Lit for the first half of each period: at 3.2 seconds 0.2 is left and it shows, at 3.7 it
    // does not.
    if (showsCaret && Repeat(Time::RealNow(), kCaretPeriod) < kCaretPeriod / 2) {
        DrawCaret(brush, corner + Layout().end);
    }
}

void Text::OnLoaded(const Json& source) {
    Graphic::OnLoaded(source);
    // Draw puts `color` over the style's, so a text that names none has to take the style's here.
    if (!source.Has("color")) {
        color = style.color;
    }
}

void Text::DrawCaret(Brush& brush, Vec2 middle) const {
    const Vec2 half = Vec2(kCaretWidth, Layout().fontSize) / 2.0f;
    // The shift leaves a gap: the caret covers 1 to 3 units right of the text's end.
    const Vec2 center = middle + Vec2(kCaretWidth, 0);
    brush.Quad({center - half, center + half}, Sprite::White().Region(1), color);
}
