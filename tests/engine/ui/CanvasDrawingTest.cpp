/*
 * Draws small canvases and inspects the draw lists: where vertices lie, what area the triangles
 * cover, how items are ordered and which pixels they hide. The tests add content as JSON, change
 * it through its components and call Draw() again, since a list does not follow later changes.
 * PlaceOf turns vertex positions into canvas units measured from the middle, so a centred square
 * of 100 spans -50 to 50.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTest.h"

namespace {

class CanvasDrawingTest : public UiTest {
protected:
    Rect Extent(const DrawList& list) const {
        Bounds bounds;
        for (const auto& vertex : list.Vertices()) {
            bounds.Include(Vec3(PlaceOf(vertex.position), 0));
        }
        return {Vec2(bounds.min), Vec2(bounds.max)};
    }

    // Adds up the triangles as they are, so an overlap counts twice and a gap not at all. A
    // matching sum within a matching extent therefore shows that the pieces tile the shape.
    float CoveredArea(const DrawList& list) const {
        float area = 0;
        for (size_t i = 0; i < list.Indices().size(); i += 3) {
            const auto corner = [&](int k) { return list.Vertices()[list.Indices()[i + k]].position; };
            area += Length(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
        }
        return area;
    }
};

}  // namespace

TEST_F(CanvasDrawingTest, AFilledImageCoversItsShare) {
    using Fill = Image::Fill;
    // A quarter to the right ends at x = -25 and covers 25 * 100 = 2500. An amount of 7 counts as
    // 1. Clockwise starts at the top: 0.375 of a turn is 135 degrees, which ends in the lower
    // right corner and covers 3750.
    const struct {
        Fill fill;
        float amount;
        Rect extent;
        float area;
    } cases[] = {{Fill::Right, 0.25f, {{-50, -50}, {-25, 50}}, 2500},
                 {Fill::Left, 0.25f, {{25, -50}, {50, 50}}, 2500},
                 {Fill::Up, 7, {{-50, -50}, {50, 50}}, 10000},
                 {Fill::Down, 0.5f, {{-50, 0}, {50, 50}}, 5000},
                 {Fill::Clockwise, 0.375f, {{0, -50}, {50, 50}}, 3750},
                 {Fill::CounterClockwise, 0.25f, {{-50, 0}, {0, 50}}, 2500}};
    const Ref<Image> image = Add(R"({"size": 100, "Image": {}})")->Get<Image>();
    for (const auto& [fill, amount, extent, area] : cases) {
        image->fill = fill;
        image->SetFillAmount(amount);
        const DrawList list = Draw();
        EXPECT_THAT(Extent(list).min, IsAt(extent.min.x, extent.min.y));
        EXPECT_THAT(Extent(list).max, IsAt(extent.max.x, extent.max.y));
        EXPECT_NEAR(CoveredArea(list), area, 1);
    }
    for (const float nothing : {-1.0f, std::nanf("")}) {
        image->SetFillAmount(nothing);
        EXPECT_EQ(image->FillAmount(), 0);
        EXPECT_TRUE(Draw().Items().empty());
    }
}

TEST_F(CanvasDrawingTest, SlicesKeepTheirSizeAndNeverOverlap) {
    WriteContent("sprites/frame.svg", R"(<svg viewBox="0 0 40 30" border="10"><rect width="40" height="30"/></svg>)");
    const Ref<Image> image = Add(R"({"Image": "frame"})")->Get<Image>();
    EXPECT_THAT(image->Area().Size(), IsAt(40, 30));

    // The corner is where the first slice ends. Borders of 10 do not fit twice into a height of
    // 10, so they shrink to 5 both ways. A fill of 0.02 leaves 200 * 0.02 = 4 of the width, shared
    // as 2 and 2, while the height keeps its 10.
    const struct {
        Vec2 size;
        float amount;
        Vec2 corner;
    } cases[] = {{{200, 100}, 1, {10, 10}}, {{200, 10}, 1, {5, 5}}, {{200, 100}, 0.02f, {2, 10}}};
    for (const auto& [size, amount, corner] : cases) {
        image->Area().SetSize(size);
        image->SetFillAmount(amount);
        const DrawList list = Draw();
        // Places are measured from the panel's middle, so half the size is added to measure from
        // its lower left corner.
        EXPECT_THAT(PlaceOf(list.Vertices()[2].position) + size / 2.0f, IsAt(corner.x, corner.y));
        EXPECT_NEAR(CoveredArea(list), size.x * size.y * amount, 1);
    }
}

// In software a transparent pixel costs as much as any other, so a picture is drawn only where it is not transparent,
// with a pixel round that for the filter, and each point of it where it was.
TEST_F(CanvasDrawingTest, AnImageCoversOnlyWhatIsNotTransparentInItsPicture) {
    // The picture's y runs downwards and the canvas's upwards: 60 to 80 from the top becomes -30
    // to -10, and 20 to 60 across becomes -30 to 10.
    WriteContent("sprites/spot.svg",
                 R"(<svg viewBox="0 0 100 100"><rect x="20" y="60" width="40" height="20"/></svg>)");
    WriteContent("sprites/empty.svg", R"(<svg viewBox="0 0 100 100"></svg>)");
    const Ref<Image> image = Add(R"({"size": 100, "Image": "spot"})")->Get<Image>();
    const DrawList whole = Draw();
    constexpr float kPixel = 0.5f;  // of the canvas, on a screen of twice its size
    EXPECT_THAT(Extent(whole).min, IsAt(-30 - kPixel, -30 - kPixel, 0.01f));
    EXPECT_THAT(Extent(whole).max, IsAt(10 + kPixel, -10 + kPixel, 0.01f));

    // The texture's coordinates stay what the whole rectangle gave each place, also for a part of the picture.
    const auto texturePoint = [](const DrawList& list, size_t corner) { return list.Vertices()[corner].uv; };
    const Vec2 perUnit = (texturePoint(whole, 2) - texturePoint(whole, 0)) / Extent(whole).Size();
    image->fill = Image::Fill::Up;
    // The share is of the whole rectangle, not of the visible spot: -50 + 35 = -15, which cuts
    // through the spot. The 0.15 below ends at -35, short of it.
    image->SetFillAmount(0.35f);
    const DrawList part = Draw();
    EXPECT_THAT(Extent(part).max, IsAt(10 + kPixel, -15, 0.01f));
    for (size_t corner = 0; corner < 4; ++corner) {
        const Vec2 expected =
            texturePoint(whole, 0) + (PlaceOf(part.Vertices()[corner].position) - Extent(whole).min) * perUnit;
        EXPECT_NEAR(texturePoint(part, corner).x, expected.x, 1e-5f);
        EXPECT_NEAR(texturePoint(part, corner).y, expected.y, 1e-5f);
    }

    image->SetFillAmount(0.15f);
    EXPECT_TRUE(Draw().Items().empty());
    image->SetFillAmount(1);
    image->sprite = Sprite::Load("empty");
    EXPECT_TRUE(Draw().Items().empty());
}

// A frame drawn in part leaves out what an unchanged panel drawn over the changes hides: only where the panel and its
// picture are wholly opaque, square to the picture, and only the pixels whose middles it surely covers.
TEST_F(CanvasDrawingTest, AnImageHidesWhatIsUnderItOnlyWhereItAndItsPictureAreOpaque) {
    WriteContent("sprites/rounded.svg", R"(<svg viewBox="0 0 100 100"><rect width="100" height="100" rx="20"/></svg>)");
    WriteContent("sprites/sliced.svg",
                 R"(<svg viewBox="0 0 60 60" border="20"><rect width="60" height="60" rx="16"/></svg>)");
    WriteContent(
        "sprites/ring.svg",
        R"(<svg viewBox="0 0 60 60" border="20"><path fill-rule="evenodd" d="M0 0H60V60H0Z M15 15V45H45V15Z"/></svg>)");
    // Draws one image alone and collects the rectangles it hides, asking about six indices, two
    // triangles, at a time. The image is destroyed and a frame run before the next call, so that
    // it does not join the next case.
    const auto hidden = [&](const std::string& json) {
        const Ref<Object> image = Add(json);
        const DrawList list = Draw();
        image->Destroy();
        RunFrames(1);
        std::vector<PixelRect> rects;
        for (const DrawList::Item& item : list.Items()) {
            for (uint32_t offset = 0; offset < item.indexCount; offset += 6) {
                for (const PixelRect& rect : list.Hidden(item, item.firstIndex + offset, 6)) {
                    if (!rect.IsEmpty()) {
                        rects.push_back(rect);
                    }
                }
            }
        }
        return rects;
    };
    // The screen has two pixels to a unit, so a square of 100 in the middle covers pixels 860 to 1060 and 440 to 640.
    const struct {
        std::string image;
        // Left, bottom, right and top, the last two exclusive. At [0.25, 0.3] the square spans
        // 860.5 to 1060.5 and 440.6 to 640.6. The middles of columns 860 and 1060 lie just on its
        // edges and do not count, while that of row 640, at 640.5, is inside and does.
        std::vector<PixelRect> hidden;
    } plain[] = {
        {R"({"size": 100, "Image": {}})", {{860, 440, 1060, 640}}},
        {R"({"size": 100, "at": [0.25, 0.3], "Image": {}})", {{861, 441, 1060, 641}}},
        {R"({"size": 100, "Image": {"color": "#FFFFFFF0"}})", {}},
        {R"({"size": 100, "CanvasGroup": 0.9, "Image": {}})", {}},
        {R"({"size": 100, "turn": [0, 0, 30], "Image": {}})", {}},
        {R"({"size": 100, "ClipArea": {}, "children": [{"size": 100, "at": [30, 0], "Image": {}}]})",
         {{920, 440, 1060, 640}}},
        {R"({"size": 100, "Image": "ring"})", {}},
    };
    for (const auto& [image, expected] : plain) {
        EXPECT_EQ(hidden(image), expected) << image;
    }

    // A picture with rounded corners hides a cross: as wide as it is, and as tall, short of the corners' 40 pixels
    // and the one that the filter reads past.
    const std::vector<PixelRect> cross = hidden(R"({"size": 100, "Image": "rounded"})");
    ASSERT_EQ(cross.size(), 2);
    const PixelRect& wide = cross[0];
    const PixelRect& tall = cross[1];
    EXPECT_EQ(std::tuple(wide.left, wide.right), std::tuple(860, 1060));
    EXPECT_NEAR(wide.bottom, 440 + 41, 2);
    EXPECT_NEAR(wide.top, 640 - 41, 2);
    EXPECT_EQ(std::tuple(tall.bottom, tall.top), std::tuple(440, 640));
    EXPECT_NEAR(tall.left, 860 + 41, 2);
    EXPECT_NEAR(tall.right, 1060 - 41, 2);

    // Sliced, each piece hides its share: all of the panel but its corners and its softened rim.
    const std::vector<PixelRect> panel = hidden(R"({"size": [300, 200], "Image": "sliced"})");
    const auto isHidden = [&](int x, int y) {
        return std::ranges::any_of(panel, [&](const PixelRect& rect) { return rect.Touches({x, y, x + 1, y + 1}); });
    };
    // The panel covers pixels 660 to 1260 and 340 to 740. The points are its middle, places a few
    // pixels inside its four edges, and two places 40 pixels in from opposite corners, past the
    // rounding of 16 * 2 = 32.
    const glm::ivec2 points[] = {{960, 540}, {663, 540}, {1256, 540}, {960, 343}, {960, 736}, {700, 380}, {1220, 700}};
    for (const glm::ivec2& point : points) {
        EXPECT_TRUE(isHidden(point.x, point.y)) << point.x << ", " << point.y;
    }
    for (const glm::ivec2& corner : {glm::ivec2(662, 342), glm::ivec2(1257, 737), glm::ivec2(665, 735)}) {
        EXPECT_FALSE(isHidden(corner.x, corner.y)) << corner.x << ", " << corner.y;
    }
}

// The canvas of order 2 comes first in the list though it was added last, so the front index is
// its opaque image and the back index the nested one, whose alpha is 0.5 * 0.5 * 255 = 63.75,
// rounded to 64.
TEST_F(CanvasDrawingTest, NestedCanvasesSortByOrderAndGroupsMultiplyTheirAlpha) {
    Add(R"({"Canvas": {"sortingOrder": 4}, "CanvasGroup": 0.5,
            "children": [{"CanvasGroup": 0.5, "Image": {}}]})");
    Add(R"({"Canvas": {"sortingOrder": 2}, "Image": {}})");
    const DrawList list = Draw();
    ASSERT_EQ(list.Indices().size(), 12);
    EXPECT_EQ(list.Vertices()[list.Indices().front()].color.a, 255);
    EXPECT_EQ(list.Vertices()[list.Indices().back()].color.a, 64);
}

TEST_F(CanvasDrawingTest, AModelIsDrawnBetweenTheCanvasesOfTheOrdersAroundIt) {
    Add(R"({"Canvas": {"sortingOrder": 4}, "Image": {}})");
    Add(R"({"Canvas": {"sortingOrder": 2}, "Image": {}})");
    const Ref<Object> model = Add(R"({"base": "models/tanks/blueberry", "scale": 10})");
    for (const Ref<Drawable>& part : model->GetAllInChildren<Drawable>()) {
        part->sortingOrder = 3;
    }
    const DrawList list = Draw();
    EXPECT_EQ(list.Items().front().place.sortingOrder, 2);
    EXPECT_TRUE(list.Items().at(1).mesh);
    EXPECT_EQ(list.Items().back().place.sortingOrder, 4);
}

// The veil is plain colour, which reads no texture, and so a draw call of its own.
TEST_F(CanvasDrawingTest, ADialogIsItsVeilAndOneDrawCallAndAClipAreaAnother) {
    // The title mixes Chinese characters with digits. An item has one texture, so two items mean
    // that all but the veil is drawn from a single texture.
    Add(R"({"base": "ui/dialog", "with": {"title": "设置 12"}, "active": true})");
    const DrawList dialog = Draw();
    ASSERT_EQ(dialog.Items().size(), 2);
    EXPECT_FALSE(dialog.Items()[0].paint.texture);
    EXPECT_TRUE(dialog.Items()[1].paint.texture);

    // The inner area spans -20 to 80 across and the outer one -50 to 50, so the clip in force is
    // their overlap, -20 to 50.
    Add(R"({"size": 100, "ClipArea": {}, "children": [{"size": 100, "at": [30, 0], "ClipArea": {}, "Image": {}}]})");
    const DrawList list = Draw();
    ASSERT_EQ(list.Items().size(), 3);
    EXPECT_THAT(PlaceOf(list.Items()[2].paint.clip->from), IsAt(-20, -50));
    EXPECT_THAT(PlaceOf(list.Items()[2].paint.clip->to), IsAt(50, 50));
}

TEST_F(CanvasDrawingTest, APressedButtonSinksOnlyInThePicture) {
    const Ref<Object> button = Add(R"({"at": [100, 0], "size": 100, "Image": {}, "Button": {}})");
    // The press is one unit inside the edge at 150. Drawn narrower than 95, the button ends left
    // of 147.5, yet the same place must still hit it.
    Press({149, 0});
    RunSeconds(0.2f);
    EXPECT_THAT(Extent(Draw()).Center(), IsAt(100, 0));
    EXPECT_LT(Extent(Draw()).Size().x, 95);
    EXPECT_EQ(Canvas::HitAt(PixelAt({149, 0})), button);

    // Hidden while held and released while hidden, the button must be back at its full size as
    // soon as it shows.
    button->Hide();
    Release();
    button->Show();
    EXPECT_THAT(Extent(Draw()).Size(), IsAt(100, 100));
}

TEST_F(CanvasDrawingTest, TextFollowsItsWordsAndItsRectangle) {
    const Ref<Text> text = Add(R"({"size": [100, 200], "Text": {"style": "body", "fontSize": 20}})")->Get<Text>();
    EXPECT_EQ(text->color, TextStyle::Named("body").color);
    // Ten characters of size 20 need about 200, twice the width. Without wrapping they stay on one
    // line, so the font must shrink.
    text->text = "一二三四五六七八九十";
    EXPECT_LE(text->Layout().size.x, 100);
    EXPECT_EQ(text->Layout().lineCount, 1);

    text->wrap = true;
    text->Area().SetSize({110, 200});
    EXPECT_EQ(text->Layout().lineCount, 2);
    EXPECT_EQ(text->Layout().fontSize, 20);

    // A rectangle without size sets no limit: the text is neither shrunk nor broken, and stays
    // centred on its place.
    text->Area().SetSize({0, 0});
    EXPECT_THAT(Extent(Draw()).Center(), IsAt(0, 0, 3));
    EXPECT_GT(Extent(Draw()).Size().x, 190);
}
