/*
 * Turns UTF-8 text into glyphs placed inside a box. The reader gives advances at size 1, so
 * breaking lines for another font size only means dividing the room by that size, without reading
 * the text again. Layout fits the lines, repeats that at smaller sizes while shrinking is allowed
 * and needed, and places the glyphs once at the end. Placing must come last, because it scales the
 * stored advances in place.
 */
#include <algorithm>
#include <span>

#include "engine/core/Json.h"
#include "engine/core/Strings.h"
#include "engine/render/sprites/Font.h"
#include "engine/render/sprites/Typeface.h"

namespace {

// Absorbs rounding, so that text exactly as wide as its box neither wraps nor shrinks.
constexpr float kTolerance = 0.01f;
constexpr float kSmallestSize = 6;
constexpr float kShrinkStep = 0.96f;

constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》〉」』】〕”’…—～·％,.;:?!)]}%";
constexpr std::u32string_view kNeverLast = U"（《〈「『【〔“‘￥¥$([{";

// The shape is checked before FromJson sees it, so a malformed colour gives no value and its tag
// stays visible: "#FFF" has 4 characters and is refused, "#FFCC00" has 7 and passes.
std::optional<Color> ParseColor(const std::string& text) {
    const bool isHex = text.starts_with('#') && text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
    return isHex && (text.size() == 7 || text.size() == 9) ? std::optional(Color::FromJson(text)) : std::nullopt;
}

/// Turns a text into glyphs with their colours, and their advances at size 1.
class TextReader {
public:
    std::vector<PlacedGlyph> Read(std::u32string_view text, bool tags) {
        for (size_t i = 0; i < text.size(); i++) {
            const size_t close = tags && text[i] == '<' ? text.find('>', i) : text.npos;
            // If the tag is not obeyed, only the '<' is added and reading goes on right behind it.
            // So in "<<color=#FF0000>" the first '<' is shown and the tag after it still works.
            if (close != text.npos && ObeyTag(EncodeUtf8(text.substr(i + 1, close - i - 1)))) {
                i = close;
            } else if (text[i] != '\r') {
                // Carriage returns never get here, so a CR LF pair breaks the line once.
                Add(text[i] == '\t' ? U' ' : text[i]);
            }
        }
        return std::move(glyphs);
    }

private:
    void Add(char32_t character) {
        // A line feed stays among the glyphs, without width, because the line breaking looks for
        // it there.
        const float advance = character == '\n' ? 0 : Typeface::Advance(character);
        glyphs.push_back({character, Vec2(0), advance, colors.empty() ? std::nullopt : std::optional(colors.back())});
    }

    /// False for what only looks like a tag; that is shown as it stands.
    bool ObeyTag(const std::string& tag) {
        // Without a '=', npos + 1 wraps to 0 and this is the whole tag; it is used only once a
        // prefix with '=' has matched.
        const std::string value = tag.substr(tag.find('=') + 1);
        if (tag == "/color" && !colors.empty()) {
            colors.pop_back();
            return true;
        }
        if (const auto color = tag.starts_with("color=") ? ParseColor(value) : std::nullopt) {
            colors.push_back(*color);
            return true;
        }
        if (const auto icon = tag.starts_with("icon=") ? Typeface::FindIcon(value) : std::nullopt) {
            Add(*icon);
            return true;
        }
        return false;
    }

    std::vector<PlacedGlyph> glyphs;
    // A stack: closing a nested colour brings back the one around it.
    std::vector<Color> colors;
};

// A coarse cut that takes in Chinese characters and the icons from U+F000 on; lines may break
// beside these without a space.
bool IsWide(char32_t character) {
    constexpr char32_t kFirstWide = 0x2000;
    return character >= kFirstWide;
}

// The bans come first and outrank the permissions below. In "ab cd" the only break is between the
// space and 'c', so the space stays at the end of the upper line.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (after == ' ' || kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) {
        return false;
    }
    return before == ' ' || IsWide(before) || IsWide(after);
}

// A half-open range of glyphs that includes its hanging spaces and line feed. The lines cover the
// glyphs without gap or overlap, so Place scales each advance exactly once.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;  // at size 1
};

/// Where the line that starts at `begin` ends: after a line feed, or at the last break that keeps it in the room.
size_t FindLineEnd(std::span<const PlacedGlyph> glyphs, size_t begin, float room) {
    float width = 0;
    size_t lastBreak = begin;
    for (size_t i = begin; i < glyphs.size(); i++) {
        const char32_t character = glyphs[i].character;
        if (character == '\n') {
            return i + 1;
        }
        if (i > begin && MayBreakBetween(glyphs[i - 1].character, character)) {
            // Noted before the width is tested, so a break right before the glyph that overflows
            // still counts.
            lastBreak = i;
        }
        width += glyphs[i].advance;
        // A space may overhang, and the first glyph is taken even if it is too wide, so a line
        // never ends where it began. With advances of 0.5 and a room of 2.2, "ab cd" overflows at
        // 'd' (2.5) and ends at index 3, before 'c'. A word without a break is cut at the
        // overflowing glyph.
        if (width > room && i > begin && character != ' ') {
            return lastBreak > begin ? lastBreak : i;
        }
    }
    return glyphs.size();
}

/// A letter counts on a line by itself; a space, a line feed and a mark that never starts a line hang on the one
/// before.
int CountLetters(std::span<const PlacedGlyph> glyphs, const Line& line) {
    return static_cast<int>(std::ranges::count_if(glyphs.subspan(line.begin, line.end - line.begin), [](auto& glyph) {
        return glyph.character != ' ' && glyph.character != '\n' &&
               kNeverFirst.find(glyph.character) == kNeverFirst.npos;
    }));
}

float WidthOf(std::span<const PlacedGlyph> glyphs, size_t begin, size_t end) {
    float width = 0;
    for (size_t i = begin; i < end; i++) {
        width += glyphs[i].advance;
    }
    return width;
}

/// Where a paragraph wraps onto a last line that holds a single letter, the line before gives it the letter before that
/// as well, at the nearest break that leaves the last line in the room.
void KeepLastLettersTogether(std::span<const PlacedGlyph> glyphs, std::vector<Line>& lines, float room) {
    for (size_t i = 1; i < lines.size(); i++) {
        Line& before = lines[i - 1];
        Line& last = lines[i];
        // `end - 1` is valid because no line is empty yet: BreakIntoLines adds the empty closing
        // line only after this pass.
        const bool endsParagraph = last.end == glyphs.size() || glyphs[last.end - 1].character == '\n';
        const bool isWrapped = glyphs[before.end - 1].character != '\n';
        if (!endsParagraph || !isWrapped || CountLetters(glyphs, last) != 1 || CountLetters(glyphs, before) < 2) {
            continue;
        }
        // Lines "中文字" and "好" become "中文" and "字好". Both ends move together, so the lines stay
        // adjacent, and the line before keeps at least one glyph.
        for (size_t split = last.begin - 1; split > before.begin; split--) {
            if (MayBreakBetween(glyphs[split - 1].character, glyphs[split].character)) {
                if (WidthOf(glyphs, split, last.end) <= room) {
                    before.end = split;
                    last.begin = split;
                }
                // Stops even if the letters did not fit, as an earlier break would only make the
                // last line longer.
                break;
            }
        }
    }
}

std::vector<Line> BreakIntoLines(std::span<const PlacedGlyph> glyphs, float room) {
    std::vector<Line> lines;
    for (size_t begin = 0; begin < glyphs.size(); begin = lines.back().end) {
        lines.push_back({begin, FindLineEnd(glyphs, begin, room)});
    }
    KeepLastLettersTogether(glyphs, lines, room);
    for (Line& line : lines) {
        size_t inkEnd = line.end;
        // Leaves out only the spaces at which a line wrapped. Those before a line feed or at the
        // end of the text still count towards the width.
        while (line.end < glyphs.size() && inkEnd > line.begin && glyphs[inkEnd - 1].character == ' ') {
            inkEnd--;
        }
        line.width = WidthOf(glyphs, line.begin, inkEnd);
    }
    // An empty text gets one empty line, and a closing line feed opens another. Fit relies on
    // there being at least one line, both for the maximum and for `lines.size() - 1`.
    if (glyphs.empty() || glyphs.back().character == '\n') {
        lines.push_back({glyphs.size(), glyphs.size()});
    }
    return lines;
}

/// Breaks the glyphs at the layout's font size, and notes how much room they take.
std::vector<Line> Fit(TextLayout& layout, const TextBox& box) {
    const float room = box.wrap ? (box.size.x + kTolerance) / layout.fontSize : kMaxFloat;
    std::vector<Line> lines = BreakIntoLines(layout.glyphs, room);
    const float width = std::ranges::max(lines, {}, &Line::width).width;
    // Only the steps between lines are scaled by the spacing: three lines at a spacing of 0.9 take
    // 1 + 2 * 0.9 = 2.8 line heights.
    const float height = Font::kLineHeight * (1 + (lines.size() - 1) * box.lineSpacing);
    layout.lineCount = static_cast<int>(lines.size());
    layout.size = Vec2(width, height) * layout.fontSize;
    // The blank space above the first line and below the last may hang out of the box.
    const float inkHeight = layout.size.y - (Font::kLineHeight - 1) * layout.fontSize;
    // Breaking already granted one tolerance, so a line that used it up needs a second one here to
    // count as fitting.
    layout.fits = layout.size.x <= box.size.x + 2 * kTolerance && inkHeight <= box.size.y + kTolerance;
    return lines;
}

void Place(TextLayout& layout, std::span<const Line> lines, const TextBox& box) {
    // Needs the alignments numbered from 0 in rows of three. Number 5, for instance, is column 2
    // and row 1: `across` is 1 and `down` is 0.5.
    const float across = static_cast<int>(box.align) % 3 / 2.0f;
    const float down = static_cast<int>(box.align) / 3 / 2.0f;
    const float lineHeight = Font::kLineHeight * layout.fontSize;
    // Heights are measured upwards from the bottom of the box. Text taller than the box hangs out
    // evenly on both sides when centred.
    float middle = box.size.y - (box.size.y - layout.size.y) * down - lineHeight / 2;
    for (const Line& line : lines) {
        float x = (box.size.x - line.width * layout.fontSize) * across;
        for (size_t i = line.begin; i < line.end; i++) {
            PlacedGlyph& glyph = layout.glyphs[i];
            glyph.pen = {x, middle - Typeface::kMiddle * layout.fontSize};
            glyph.advance *= layout.fontSize;
            x += glyph.advance;
        }
        // Overwritten line by line, so what remains is the pen's place after the last line, even
        // an empty one.
        layout.end = {x, middle};
        middle -= lineHeight * box.lineSpacing;
    }
}

}  // namespace

TextLayout Font::Layout(std::string_view text, float fontSize, const TextBox& box) {
    TextLayout layout;
    layout.glyphs = TextReader().Read(DecodeUtf8(text), box.tags);
    layout.fontSize = fontSize;
    std::vector<Line> lines = Fit(layout, box);
    // Lines are broken anew at each size, as smaller text has more room. The maximum makes the
    // last try land exactly on the smallest size; if that fails too, `fits` stays false.
    while (box.shrink && !layout.fits && layout.fontSize > kSmallestSize) {
        layout.fontSize = std::max(layout.fontSize * kShrinkStep, kSmallestSize);
        lines = Fit(layout, box);
    }
    Place(layout, lines, box);
    return layout;
}

Vec2 Font::Measure(std::string_view text, float fontSize) {
    return Layout(text, fontSize, {}).size;
}
