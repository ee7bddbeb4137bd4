/*
 * Checks sprites from their JSON or SVG source down to pixels, then the atlas pages that hold the
 * painted pictures. Tests write small content files, load them as sprites and compare either the
 * bitmap from Paint, which leaves the atlas size unchanged, or the atlas region from Region. The
 * later tests drive AtlasSlot directly: Fill puts a picture on a page, Use marks it as shown and
 * yields its region, and IsFilled tells whether the page still holds it. The atlas is static state
 * shared by all slots, and its decisions depend on frames, so the order of Fill, Use and RunFrames
 * within a loop is part of what is tested.
 */
#include "engine/render/sprites/Sprite.h"

#include "engine/content/Content.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"
#include "engine/render/sprites/Atlas.h"
#include "engine/render/sprites/Svg.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::HasSubstr;

// A sun over a strip of ground, with a gradient and a stroke: what a backdrop of the result screens is made of.
constexpr const char* kDusk = R"svg(<svg viewBox="0 0 512 256">
    <defs><linearGradient id="sky" x2="0%" y2="100%"><stop offset="0%" stop-color="#36c"/>
        <stop offset="100%" stop-color="#fa6"/></linearGradient></defs>
    <rect width="512" height="256" fill="url(#sky)"/>
    <circle cx="256" cy="150" r="90" fill="#f80" stroke="#fff" stroke-width="6" opacity="0.8"/>
    <path d="M0 210 Q128 180 256 210 T512 200 V256 H0 Z" fill="#284"/>
</svg>)svg";

class SpriteTest : public EngineTest {
protected:
    // Takes JSON text, so a sprite given by bare name needs its own quotes inside the raw string,
    // as in R"("plate")".
    static Sprite Read(const std::string& json) { return Sprite::FromJson(Json::Parse(json)); }

    // Catches ContentError alone, so an exception of another type leaves the helper and fails the
    // test instead of passing for a content error.
    static std::string ErrorOf(const std::string& json) {
        try {
            Read(json);
        } catch (const ContentError& error) {
            return error.what();
        }
        return "";
    }
};

TEST_F(SpriteTest, ADrawingTakesParametersVariantsAndThePalette) {
    // Compared again at the end: Paint returns a bitmap of its own and must not take up atlas
    // space.
    const size_t paintedBefore = Atlas::Bytes();
    // The view box spans x from -10 to 10. With side at 10 the rectangle is used at x = -10 and
    // covers just the left half, so one picture offers both a painted and an empty side to probe.
    WriteContent("sprites/plate.svg", R"(<svg viewBox="-10 -5 20 10" border="4 2">
        <params face="#f00" alpha="1" side="10"/>
        <variant name="inked" face="$ink"/>
        <defs><rect id="half" y="-5" width="10" height="10"/></defs>
        <use href="#half" x="=-side" fill="$face" fill-opacity="$alpha"/>
    </svg>)");
    const Sprite plain = Sprite::Load("plate");
    EXPECT_EQ(plain, Read(R"("plate")"));
    EXPECT_EQ(plain.Size(), Vec2(20, 10));
    EXPECT_EQ(plain.Border().right, 4);
    EXPECT_EQ(plain.Border().bottom, 2);

    // Two pixels per unit turn 20 x 10 units into 40 x 20 pixels. Column 21 lies at about x = 0.5
    // in the view box, just right of the painted half, so it must be fully empty.
    const Bitmap picture = plain.Paint(2);
    EXPECT_EQ(picture.width, 40);
    EXPECT_EQ(picture.At(0, 0), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(picture.At(21, 10), Pixel{});
    EXPECT_EQ(Sprite::Load("plate:inked").Paint(1).At(5, 5), (Pixel{0x2B, 0x1B, 0x4D, 255}));

    // Colours are stored multiplied by alpha: pure green at alpha 0.5 gives about 128 in both the
    // green and the alpha channel, not 255 in green.
    const Sprite faint = Read(R"({"svg": "plate", "face": "#00ff00", "alpha": 0.5, "name": "faint"})");
    const Pixel premultiplied = faint.Paint(1).At(5, 5);
    EXPECT_EQ(faint.Name(), "faint");
    EXPECT_NEAR(premultiplied.a, 128, 2);
    EXPECT_NEAR(premultiplied.g, premultiplied.a, 2);

    // A list of colours becomes a vertical gradient that starts at the bottom. At 4 pixels per
    // unit the picture is 40 rows high, so row 39 is red and row 0 is blue.
    const Bitmap rising = Read(R"({"svg": "plate", "face": ["#ff0000", "#0000ff"]})").Paint(4);
    EXPECT_GT(rising.At(5, 39).r, 230);
    EXPECT_GT(rising.At(5, 0).b, 230);
    EXPECT_EQ(Atlas::Bytes(), paintedBefore);
}

TEST_F(SpriteTest, WhatWouldNotBeDrawnIsAnErrorWithItsLine) {
    // Each pair holds a body and a part of the message it must cause. The two colours with
    // transparency are refused because alpha has its own attribute.
    const std::pair<std::string, std::string> cases[] = {
        {"<text>hi</text>", "<text> is not drawn"},
        {"<defs><clipPath id='c'/></defs>", "<clipPath> is not drawn"},
        {"<g filter='url(#f)'/>", "\"filter\" has no effect"},
        {"<circle r='4' fill='rgba(0,0,0,0.5)'/>", "is no colour"},
        {"<circle r='4' fill='#00000080'/>", "is no colour"},
        {"<circle r='4' fill='url(#lost)'/>", "nothing has the id"},
        {"<circle r='$lost'/>", "neither a parameter"},
        {"<circle r='=lost * 2'/>", "lost"},
        {"<linearGradient id='g' y2='1'/>", "must be a percentage"},
        {"<g id='a'><use href='#a'/></g>", "back to itself"},
        {"<g></svg>", "mismatch"},
    };
    // Numbers the files bad0, bad1 and so on, so each case is loaded under a name of its own and
    // the message can be tied to the file it came from.
    int count = 0;
    for (const auto& [body, problem] : cases) {
        const std::string name = fmt::format("bad{}", count++);
        WriteContent("sprites/" + name + ".svg", "<svg viewBox='0 0 8 8'>\n" + body + "</svg>");
        EXPECT_THAT(ErrorOf('"' + name + '"'), testing::AllOf(HasSubstr(name + ".svg: line 2"), HasSubstr(problem)));
    }
    // These errors come from the request, not from a drawing's text, so no line is expected. They
    // rely on the content having a drawing fx/burst without a variant or parameter called "lost".
    EXPECT_THAT(ErrorOf(R"("fx/lost")"), HasSubstr("no sprite"));
    EXPECT_THAT(ErrorOf(R"("fx/burst:lost")"), HasSubstr("no variant"));
    EXPECT_THAT(ErrorOf(R"({"svg": "fx/burst", "lost": 1})"), HasSubstr("no parameter"));
    EXPECT_THAT(ErrorOf(R"({"icon": "lost"})"), HasSubstr("no icon"));
    EXPECT_THAT(ErrorOf(R"({"text": "1", "style": "lost"})"), HasSubstr("no text style"));
}

TEST_F(SpriteTest, LetteringIsWholeAndDigitsShareOneSize) {
    // The text is the number 7, not a string, and both forms are accepted. The name comes from the
    // file, as the JSON gives none.
    WriteContent("sprites/seven.json", R"({"text": 7, "style": "gold"})");
    EXPECT_EQ(Sprite::Load("seven").Name(), "seven");
    // Compares a gold 7 with a 1 in the default style. Equal sizes keep a changing number from
    // shifting its neighbours.
    EXPECT_EQ(Sprite::Load("seven").Size(), Read(R"({"text": "1"})").Size());

    for (const char* json : {R"({"text": "4"})", R"({"text": "暴击"})", R"({"icon": "cog"})", R"({"icon": "f04b"})"}) {
        const Bitmap picture = Read(json).Paint(3);
        // White is the face and the dark colour the outline, the same one that $ink gave the plate
        // above. Finding both at full alpha shows that neither was lost.
        EXPECT_THAT(picture.pixels, testing::Contains(Pixel{255, 255, 255, 255})) << json;
        EXPECT_THAT(picture.pixels, testing::Contains(Pixel{0x2B, 0x1B, 0x4D, 255})) << json;
        for (int x = 0; x < picture.width; x++) {
            // Alpha is never negative, so the sum is 0 only if both the top and the bottom pixel
            // of the column are empty. Ink in either row would mean that the glyph or its outline
            // reaches past the bitmap.
            ASSERT_EQ(picture.At(x, 0).a + picture.At(x, picture.height - 1).a, 0) << json << " is cut off";
        }
    }
}

TEST_F(SpriteTest, ALargePictureIsPaintedABandAtATimeWhileACoarserStepShows) {
    WriteContent("sprites/dusk.svg", kDusk);
    const Sprite dusk = Sprite::Load("dusk");
    // 1024 x 512 pixels: four frames' share.
    constexpr float kPixelsPerUnit = 2;
    // Painted outside the atlas to learn the full width: 512 units at 2 pixels each give 1024. It
    // comes before the count of painted pictures is read, so it can't disturb that count.
    const int width = dusk.Paint(kPixelsPerUnit).width;
    // Turns the region's share of the texture back into pixels, which tells which step of the
    // picture is shown.
    const auto widthShown = [](const AtlasRegion& region) {
        return ToInt((region.uvTopRight.x - region.uvBottomLeft.x) * static_cast<float>(region.texture.Width()));
    };
    const int paintedBefore = Atlas::PicturesPainted();
    int framesCoarser = 0;
    // The limit of 10 ends the loop if the fine picture never arrives, and the count then fails
    // the check below.
    for (; framesCoarser < 10; framesCoarser++) {
        // Each frame brings a new share of painting, so Region is asked once after each step of
        // the clock.
        RunFrames(1);
        const AtlasRegion region = dusk.Region(kPixelsPerUnit);
        if (widthShown(region) == width) {
            break;
        }
        EXPECT_EQ(widthShown(region), width / 2) << "the finest step within a frame's share, painted at once";
    }
    // 1024 x 512 is 524288 pixels, four shares. The first frame's share goes to the 512 x 256
    // picture, and the next four each paint a band, so the coarser one is seen in frames one to
    // four and the full one in the fifth.
    EXPECT_EQ(framesCoarser, width * width / 2 / Sprite::kAreaPaintedAFrame) << "a band in each frame after the first";
    // One coarse and one full picture: four bands count as one painting, not four.
    EXPECT_EQ(Atlas::PicturesPainted() - paintedBefore, 2);

    // Once painted, a step finer is painted in bands too, while this one shows.
    RunFrames(1);
    EXPECT_EQ(widthShown(dusk.Region(kPixelsPerUnit * 1.4f)), width);
}

// Two sizes of one picture in each frame, as one sky over a screen and another over a pop-up: each started the other's
// bands anew, and neither was ever painted whole.
TEST_F(SpriteTest, APictureShownAtTwoSizesIsPaintedInBandsAtBoth) {
    WriteContent("sprites/dusk.svg", kDusk);
    const Sprite dusk = Sprite::Load("dusk");
    const auto widthShown = [](const AtlasRegion& region) {
        return ToInt((region.uvTopRight.x - region.uvBottomLeft.x) * static_cast<float>(region.texture.Width()));
    };
    // 1024 x 512 pixels, and a step finer.
    constexpr float kPixelsPerUnit = 2;
    const int width = dusk.Paint(kPixelsPerUnit).width;
    // Forty frames leave time for both sizes to be finished even though they compete in each
    // frame.
    for (int frame = 0; frame < 40; frame++) {
        RunFrames(1);
        // The results are dropped on purpose: asking for a region is what makes its painting go
        // on.
        dusk.Region(kPixelsPerUnit);
        dusk.Region(kPixelsPerUnit * 1.4f);
    }
    EXPECT_EQ(widthShown(dusk.Region(kPixelsPerUnit)), width);
    EXPECT_GT(widthShown(dusk.Region(kPixelsPerUnit * 1.4f)), width);
}

TEST_F(SpriteTest, ADrawingPaintedInBandsIsTheDrawingPaintedWhole) {
    const Svg drawing("sprites/dusk.svg", kDusk, "", Json());
    // Neither the size nor the 2:1 shape of the view box, so edges fall between pixels, where a
    // band could differ from the whole.
    const glm::ivec2 pixels(301, 173);
    const Bitmap whole = drawing.Rasterize(pixels);
    Bitmap banded(pixels.x, pixels.y);
    constexpr int kRows = 37;
    for (int first = 0; first < pixels.y; first += kRows) {
        // 173 rows make four bands of 37 and a last one of 25, which std::min cuts to fit.
        const Bitmap band = drawing.RasterizeRows(pixels, first, std::min(kRows, pixels.y - first));
        // A band's pixels start at its own row 0, so they are copied to the place of row "first",
        // which is first times the width.
        std::ranges::copy(band.pixels, banded.pixels.begin() + static_cast<ptrdiff_t>(first) * pixels.x);
    }
    // The same to the rounding of a few edges.
    const auto isNear = [](Pixel a, Pixel b) {
        // The largest difference over the four channels decides, so one channel that is off by 3
        // is enough to fail.
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)}) <= 2;
    };
    for (size_t i = 0; i < whole.pixels.size(); i++) {
        ASSERT_TRUE(isNear(banded.pixels[i], whole.pixels[i])) << "pixel " << i;
    }
}

TEST_F(SpriteTest, TheAtlasDropsOnlyWhatIsOffScreen) {
    const Sprite kept = Sprite::Load("fx/star");
    const AtlasRegion first = kept.Region(2);
    // The plain white sprite sits on the same texture as the star, so the two can be drawn without
    // changing textures.
    EXPECT_EQ(Sprite::White().Region(1).texture, first.texture);
    // Scales are rounded to steps: 1.3 is served by the picture painted for 2, while 4 needs one
    // of its own.
    EXPECT_EQ(kept.Region(1.3f).uvBottomLeft, first.uvBottomLeft);
    EXPECT_NE(kept.Region(4).uvBottomLeft, first.uvBottomLeft);

    // Twelve pictures that can't share a page with each other need more room than the budget
    // allows, so some page has to go.
    std::vector<AtlasSlot> backdrops(12);
    for (AtlasSlot& backdrop : backdrops) {
        RunFrames(1);
        backdrop.Fill(Bitmap(1000, 1000));
        // Asking for the star in each frame keeps its page on screen. Its texture must stay the
        // same while older backdrops, which are never used again, are dropped.
        EXPECT_EQ(kept.Region(2).texture, first.texture);
    }
    EXPECT_LE(Atlas::Bytes(), Atlas::kBudget);
    EXPECT_FALSE(backdrops.front().IsFilled());
    EXPECT_TRUE(backdrops.back().IsFilled());
}

TEST_F(SpriteTest, APictureWithAPageOfItsOwnFillsItToItsEdgesWhereAPageOfManyFramesEach) {
    struct Case {
        glm::ivec2 pixels;
        glm::ivec2 page;
        Vec2 bottomLeft;
    };
    const Case cases[] = {
        {{1500, 900}, {1500, 900}, {0, 1}},
        {{100, 100}, {1024, 1024}, Vec2(1, 101) / 1024.0f},
    };
    for (const Case& each : cases) {
        AtlasSlot slot;
        slot.Fill(Bitmap(each.pixels.x, each.pixels.y));
        const AtlasRegion region = slot.Use();
        EXPECT_EQ(glm::ivec2(region.texture.Width(), region.texture.Height()), each.page) << each.pixels.x;
        EXPECT_EQ(region.uvBottomLeft, each.bottomLeft) << each.pixels.x;
    }
}

TEST_F(SpriteTest, TheNextEngineStartsWithAnEmptyAtlas) {
    AtlasSlot slot;
    slot.Fill(Bitmap(100, 100));
    // Moves the clock on, so the page's last use lies at a later frame number than the new engine
    // starts with. Without this the restart would prove little.
    RunFrames(3);
    RestartEngine();
    EXPECT_FALSE(slot.IsFilled()) << "its page counted the frames of a clock that has started again";
    EXPECT_EQ(Atlas::Bytes(), 0U);
}

TEST_F(SpriteTest, PicturesOfMixedSizesFillMostOfAPage) {
    // Letters and small pictures, of every height, as a panel paints them.
    constexpr int kPageArea = 1024 * 1024;
    // Six widths and seven heights have no common factor, so 42 different sizes come up before one
    // repeats.
    const int widths[] = {12, 25, 17, 33, 8, 21};
    const int heights[] = {14, 22, 30, 9, 41, 18, 26};
    std::vector<AtlasSlot> slots;
    int area = 0;
    // Stops once the pictures and their margins cover four fifths of a page, so packing may waste
    // at most the last fifth.
    for (int i = 0; area < kPageArea * 4 / 5; i++) {
        const Bitmap picture(widths[i % std::size(widths)], heights[i % std::size(heights)]);
        slots.emplace_back().Fill(picture);
        // Each picture carries a margin of one pixel on each side, hence the 2 added to both
        // lengths.
        area += (picture.width + 2) * (picture.height + 2);
    }
    const Texture page = slots.front().Use().texture;
    // Slots have been moved as the vector grew, and each must still lead to its picture on the one
    // page.
    EXPECT_TRUE(std::ranges::all_of(slots, [&](const AtlasSlot& slot) { return slot.Use().texture == page; }));
    EXPECT_EQ(Atlas::Bytes(), sizeof(Pixel) * kPageArea);
}

TEST_F(SpriteTest, PicturesStillOnScreenMoveOutOfPagesThatAreMostlyUnused) {
    // Each page is filled with pictures that are shown once, but for one that stays on screen.
    constexpr int kPages = 10;
    // 126 + 2 is 128, and 1024 / 128 is 8, so 8 x 8 pictures fill a page without a gap.
    constexpr int kPicturesInPage = 64;  // of 126 pixels and their margins
    const Bitmap picture(126, 126);
    std::vector<AtlasSlot> kept(kPages);
    std::vector<AtlasSlot> shownOnce;
    for (AtlasSlot& keeper : kept) {
        // Starts at 1 because the keeper takes the last of the 64 places.
        for (int i = 1; i < kPicturesInPage; i++) {
            shownOnce.emplace_back().Fill(picture);
        }
        keeper.Fill(picture);
        RunFrames(1);
        // Walks over the whole list, so keepers that the outer loop hasn't reached are filled in
        // the first frame too. One that lost its page is painted again before it is used, and so
        // moves to a newer page.
        for (AtlasSlot& slot : kept) {
            if (!slot.IsFilled()) {
                slot.Fill(picture);
            }
            slot.Use();
        }
    }
    EXPECT_LE(Atlas::Bytes(), Atlas::kBudget);
    // Both checks are needed: the budget alone could be met by dropping pictures still on screen.
    EXPECT_TRUE(std::ranges::all_of(kept, &AtlasSlot::IsFilled));
}

TEST_F(SpriteTest, PicturesOnScreenMoveOutOfAPageThatGoesAFewInEachFrame) {
    // A page of 64 pictures, 24 of them on screen: too few for it to stay once the budget is full, as a fight's
    // numbers and effects leave the pages of its pop-ups' scales.
    const Bitmap picture(126, 126);
    // 40 and 24 make the 64 pictures that fill one page. The 40 are never used, so most of the
    // page is idle.
    std::vector<AtlasSlot> shownOnce(40);
    std::vector<AtlasSlot> onScreen(24);
    for (AtlasSlot& slot : shownOnce) {
        slot.Fill(picture);
    }
    for (AtlasSlot& slot : onScreen) {
        slot.Fill(picture);
    }
    std::vector<AtlasSlot> large(4);
    int paintedAgain = 0;
    int mostInAFrame = 0;
    for (int frame = 0; frame < 16; frame++) {
        RunFrames(1);
        // The last large picture needs a page beyond the budget, and the page of the 24 goes.
        if (frame < static_cast<int>(large.size())) {
            large[frame].Fill(Bitmap(1000, 1000));
        }
        int painted = 0;
        for (AtlasSlot& slot : onScreen) {
            // A slot due to move is still filled and could be shown as it is. Filling it again
            // moves it before its page goes, which spreads the work over frames.
            if (!slot.IsFilled() || slot.IsDueToMove()) {
                slot.Fill(picture);
                painted++;
            }
            // Checked for each slot in each frame: the move must never leave a picture without a
            // texture.
            EXPECT_TRUE(slot.Use().texture) << "frame " << frame;
        }
        // Uses only the large pictures filled so far. Being on screen, their pages aren't the ones
        // to give way, which leaves the page of small pictures.
        for (int i = 0; i <= std::min(frame, static_cast<int>(large.size()) - 1); i++) {
            large[i].Use();
        }
        Atlas::Age();
        paintedAgain += painted;
        mostInAFrame = std::max(mostInAFrame, painted);
    }
    EXPECT_FALSE(shownOnce.front().IsFilled());
    EXPECT_EQ(paintedAgain, 24) << "each moved once";
    // A moved picture costs 128 x 128 pixels with its margins, and the busiest frame must stay
    // within the share for moves.
    EXPECT_LE(mostInAFrame * 128 * 128, Atlas::kAreaMovedAFrame);
}

TEST_F(SpriteTest, PagesThatShowAllTheyHoldAreNotPaintedAgainInEachFrame) {
    // Two of these fill a page only in part, and thirteen need more pages than the budget: as the chapter map does,
    // with its tall and wide pictures.
    constexpr int kPictures = 13;
    // Two of these fit one above the other, as 2 x 402 is 804 of 1024 rows, but not side by side,
    // as 2 x 602 is 1204. Thirteen therefore need seven pages.
    const Bitmap picture(600, 400);
    std::vector<AtlasSlot> shown(kPictures);
    int fills = 0;
    for (int frame = 0; frame < 6; frame++) {
        RunFrames(1);
        for (AtlasSlot& slot : shown) {
            if (!slot.IsFilled()) {
                slot.Fill(picture);
                fills++;
            }
            slot.Use();
        }
    }
    // One fill for each picture over six frames. Dropping a page whose pictures are all on screen
    // would only have them painted again in the next frame, so the atlas has to keep them.
    EXPECT_EQ(fills, kPictures);
}

TEST_F(SpriteTest, APageThatNoDrawnFrameShowsGoesAfterAWhile) {
    // Idle time is counted in drawn frames, and DrawFrame below needs a window to draw to.
    Window::OpenOffscreen();
    AtlasSlot kept;
    AtlasSlot closed;
    kept.Fill(Bitmap(1000, 1000));
    closed.Fill(Bitmap(1000, 1000));
    const size_t bytesBefore = Atlas::Bytes();
    const auto showKept = [&](int frames) {
        for (int i = 0; i < frames; i++) {
            RunFrames(1);
            // Use comes before DrawFrame, so the drawn frame counts as one that shows this
            // picture. The other slot is never used here.
            kept.Use();
            Graphics::DrawFrame();
        }
    };
    // One frame short of the limit the unused page must still be there. Two more take it one past
    // the limit, and it must be gone.
    showKept(Atlas::kIdleFrames - 1);
    EXPECT_TRUE(closed.IsFilled());
    showKept(2);
    EXPECT_FALSE(closed.IsFilled());
    EXPECT_TRUE(kept.IsFilled());
    // Compares with the picture's own pixels, since the page that was freed may be larger than the
    // picture.
    EXPECT_LE(Atlas::Bytes() + sizeof(Pixel) * 1000 * 1000, bytesBefore);
}

TEST_F(SpriteTest, EveryDrawingOfTheGameShowsSomething) {
    // The names come from the content folder, so a new drawing is covered without a change here.
    for (const std::string& name : Content::Names("sprites", ".svg")) {
        const Sprite sprite = Sprite::Load(name);
        // Scales each drawing to 48 pixels in width whatever its view box. One pixel with some
        // alpha is enough to pass.
        const Bitmap picture = sprite.Paint(48 / sprite.Size().x);
        EXPECT_TRUE(std::ranges::any_of(picture.pixels, &Pixel::a)) << name;
    }
}

}  // namespace
