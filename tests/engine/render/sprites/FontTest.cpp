/*
 * Lays out short texts and checks where lines break, how text sits in or shrinks to its box, and
 * which quads are made from it. Layout gives glyphs with pen positions, which Lines turns back
 * into readable text and AppendQuads into coloured quads.
 */
#include "engine/render/sprites/Font.h"

#include "engine/core/Strings.h"
#include "tests/support/EngineTest.h"

namespace {

using FontTest = EngineTest;

/// The laid-out text with a bar wherever it goes down a line.
std::string Lines(const TextLayout& layout) {
    std::u32string text;
    for (size_t i = 0; i < layout.glyphs.size(); i++) {
        // Pen heights fall from line to line, so a lower pen marks a new one. A newline character
        // stays in the layout as the last glyph of its line.
        if (i > 0 && layout.glyphs[i].pen.y < layout.glyphs[i - 1].pen.y) {
            text += U'|';
        }
        text += layout.glyphs[i].character;
    }
    return EncodeUtf8(text);
}

TEST_F(FontTest, LinesBreakByTheRulesOfEachScript) {
    // The box holds four Chinese characters. A paragraph never ends in a line of a single letter, with or without its
    // mark, where the line before can give it another.
    const std::pair<const char*, const char*> cases[] = {
        {"履带与翅膀", "履带与|翅膀"},
        {"履带与翅吧！", "履带与|翅吧！"},
        {"履带翅膀，出发", "履带翅|膀，出发"},
        {"履带与《翅膀》", "履带与|《翅膀》"},
        {"获得了1280金币", "获得了|1280|金币"},
        {"第一二三波！", "第一二|三波！"},
        {"一二三四五\n六七", "一二三|四五\n|六七"},
        {"一二三四\n五", "一二三四\n|五"},
        {"一二三四五六七八九", "一二三四|五六七|八九"},
        {"a toy tank", "a toy |tank"},
        {"mmmmmm", "mmmm|mm"},
        {"mmmmm", "mmmm|m"},
        {"一\n二", "一\n|二"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(Lines(Font::Layout(text, 10, {.size = {42, 100}, .wrap = true})), expected);
    }
    // A box narrower than a letter still takes one on each line.
    EXPECT_EQ(Font::Layout("窄窄", 10, {.size = {0, 0}, .wrap = true}).lineCount, 2);
}

TEST_F(FontTest, TextIsAlignedAndShrunkInItsBox) {
    const TextLayout topLeft = Font::Layout("战车", 20, {.size = {100, 60}, .align = TextAlign::TopLeft});
    const TextLayout bottomRight = Font::Layout("战车", 20, {.size = {100, 60}, .align = TextAlign::BottomRight});
    EXPECT_NEAR(topLeft.size.x, 40, 1);
    EXPECT_EQ(topLeft.glyphs[0].pen.x, 0);
    EXPECT_NEAR(bottomRight.end.x, 100, 0.01f);
    // Both texts are equally high, so their ends differ by the free height of the box.
    EXPECT_NEAR(topLeft.end.y - bottomRight.end.y, 60 - topLeft.size.y, 0.01f);

    EXPECT_FALSE(Font::Layout("开始战斗吧", 40, {.size = {100, 60}}).fits);
    const TextLayout shrunk = Font::Layout("开始战斗吧", 40, {.size = {100, 60}, .shrink = true});
    EXPECT_TRUE(shrunk.fits);
    // Five letters in a width of 100 allow at most 20 each.
    EXPECT_NEAR(shrunk.fontSize, 19.5f, 0.6f);
    // Shrinking has a limit, and past it the layout reports that it does not fit.
    EXPECT_FALSE(Font::Layout("开始战斗吧", 40, {.size = {1, 1}, .shrink = true}).fits);
}

TEST_F(FontTest, TagsColourLettersOverTheirStrokes) {
    const TextLayout layout = Font::Layout("a <color=#FF0000>b</color>c", 24, {});
    std::vector<TextQuad> quads;
    Font::AppendQuads(layout, TextStyle(), 1, quads);
    // Three strokes come first, then three letters over them; the space adds none.
    ASSERT_EQ(quads.size(), 6u);
    EXPECT_EQ(quads[1].topColor, TextStyle().strokeColor);
    EXPECT_EQ(quads[4].topColor, Color::Hex(0xFF0000));
    EXPECT_EQ(quads[5].topColor, kWhite);
    // The stroke reaches further below the letter than above it.
    EXPECT_GT(quads[3].bottomLeft.y - quads[0].bottomLeft.y, quads[0].topRight.y - quads[3].topRight.y);

    // A tag that cannot be read stays as plain text.
    EXPECT_EQ(Lines(Font::Layout("1<2 <color=no>", 24, {})), "1<2 <color=no>");
    EXPECT_EQ(Lines(Font::Layout("<icon=star>", 24, {.tags = false})), "<icon=star>");
}

}  // namespace
