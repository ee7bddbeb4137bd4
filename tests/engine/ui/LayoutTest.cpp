/*
 * Checks where nodes end up when the screen, their parent or their siblings change. Content is
 * spawned under a shared canvas, something is resized, moved or hidden, and the resulting places
 * are compared in units from the canvas's middle. The expected numbers rest on a canvas of 960 by
 * 540 on a screen with two pixels to a unit, until a test resizes it.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/UiProbe.h"
#include "tests/engine/ui/UiTest.h"

using LayoutTest = UiTest;

TEST_F(LayoutTest, TheScalerKeepsTheChosenSideAndTheCanvasFillsTheScreen) {
    using Match = CanvasScaler::Match;
    // The canvas is designed for 960 by 540. Fit takes the smaller scale, so neither side falls
    // below that: for 800 by 600 it is 800 / 960, which makes the height 600 * 960 / 800 = 720.
    // Width and Height hold one side and let the other fall short.
    const struct {
        Match match;
        int width;
        int height;
        Vec2 size;
    } cases[] = {{Match::Fit, 800, 600, {960, 720}},
                 {Match::Fit, 2520, 1080, {1260, 540}},
                 {Match::Width, 2400, 1000, {960, 400}},
                 {Match::Height, 800, 600, {720, 540}}};
    for (const auto& [match, width, height, size] : cases) {
        Resize(width, height);
        canvas->Get<CanvasScaler>()->SetMatch(match);
        EXPECT_THAT(canvas->Get<RectTransform>()->Size(), IsAt(size.x, size.y));
        EXPECT_THAT(UiProbe::ScreenRect(*canvas)->min, IsAt(0, 0));
        EXPECT_THAT(UiProbe::ScreenRect(*canvas)->max, IsAt(width, height));
    }
}

TEST_F(LayoutTest, AScreenPointOfAnyDepthLandsOnTheSamePlaceOfTheCanvas) {
    const Ref<Object> bar = Add(R"({"size": 10, "anchor": "BottomLeft"})");
    for (const float depth : {0.0f, 30.0f, 170.0f}) {
        // The depth must not shift the point sideways; its own z is replaced by 1. At two pixels
        // to a unit, 600 and 400 become 300 and 200 from the lower left.
        bar->SetPosition(WithZ(canvas->Get<Canvas>()->camera->ScreenToWorldPoint({600, 400, depth}), 1));
        EXPECT_THAT(bar->Get<RectTransform>()->AnchoredPosition(), IsAt(300, 200));
        EXPECT_THAT(UiProbe::ScreenRect(*bar)->Center(), IsAt(600, 400));
    }
}

TEST_F(LayoutTest, NodesFollowTheirAnchorsThroughAResizeAlsoWhenHiddenOrInAPlainGroup) {
    const Ref<Object> panel = Add(R"({"base": "ui/panel", "children": [
        {"name": "Group", "children": [{"name": "Corner", "anchor": "TopRight", "at": [-30, -20], "size": 40}]},
        {"name": "Strip", "anchor": "FillBottom", "pivot": [0, 0], "at": [10, 0], "size": [-20, 50], "children": [
            {"name": "End", "anchor": "Right"}]}]})");
    EXPECT_THAT(PlaceOf(panel->Find("Group/Corner")), IsAt(450, 250));
    // The canvas becomes 1260 wide, so its right edge moves from 480 to 630 and the corner from
    // 450 to 600. The strip is 1260 - 20 = 1240 wide and starts at -630 + 10, which puts its end
    // at 620.
    Resize(2520, 1080);
    EXPECT_THAT(PlaceOf(panel->Find("Group/Corner")), IsAt(600, 250));
    EXPECT_THAT(panel->Find("Group/Corner")->Get<RectTransform>()->AnchoredPosition(), IsAt(-30, -20));
    EXPECT_THAT(panel->Find("Strip")->Get<RectTransform>()->Size(), IsAt(1240, 50));
    EXPECT_THAT(PlaceOf(panel->Find("Strip/End")), IsAt(620, -245));
}

TEST_F(LayoutTest, ReparentingAndCopyingKeepTheAnchoredOrTheWorldPlace) {
    WriteContent("templates/pin.json", R"({"anchor": "TopLeft", "at": [5, -5], "active": false})");
    const Ref<Object> box = Add(R"({"size": [200, 100]})");
    const Ref<Object> pin = Templates::Get("pin").Copy();
    pin->SetParent(canvas, Keep::Local);
    EXPECT_THAT(PlaceOf(pin), IsAt(-475, 265));
    EXPECT_THAT(PlaceOf(pin->Copy(canvas)), IsAt(-475, 265));
    EXPECT_THAT(PlaceOf(pin->Copy(box)), IsAt(-95, 45));
    EXPECT_THAT(PlaceOf(pin->Copy(canvas->Position(), kNoRotation, box)), IsAt(0, 0));

    // Keeping the world place changes the anchored one: from the box's top left at (-100, 50), the
    // pin is at (-475 + 100, 265 - 50).
    pin->SetParent(box, Keep::World);
    pin->Show();
    EXPECT_THAT(PlaceOf(pin), IsAt(-475, 265));
    EXPECT_THAT(pin->Get<RectTransform>()->AnchoredPosition(), IsAt(-375, 215));

    pin->SetLocalPosition(kZero);
    // The box's left edge moves from -100 to -200, and the pin, anchored there, moves along by
    // 100.
    box->Get<RectTransform>()->SetSize({400, 100});
    EXPECT_THAT(PlaceOf(pin), IsAt(-100, 0));
}

TEST_F(LayoutTest, AGridPlacesItsActiveChildrenAndCanGrowWithThem) {
    const Ref<Object> grid = Add(R"({"size": [170, 100], "pivot": [0, 1],
        "GridLayout": {"cellSize": [50, 20], "spacing": [10, 5], "align": [0, 1], "fitsCells": true},
        "children": [{"each": 7, "size": 1}]})");
    // Three columns fit, as 3 * 50 + 2 * 10 = 170. The seventh child opens the third row, with its
    // middle at 2 * 25 + 10 = 60 below the top.
    EXPECT_THAT(PlaceOf(grid->Child(2)), IsAt(145, -10));
    EXPECT_THAT(PlaceOf(grid->Child(6)), IsAt(25, -60));
    EXPECT_THAT(grid->Child(6)->Get<RectTransform>()->Size(), IsAt(50, 20));
    EXPECT_THAT(grid->Get<RectTransform>()->Size(), IsAt(170, 70));

    grid->Child(0)->Hide();
    // The grid closes the gap during the frame: the last child becomes sixth, at the end of the
    // second row.
    RunFrames(1);
    EXPECT_THAT(PlaceOf(grid->Child(6)), IsAt(145, -35));
    EXPECT_THAT(grid->Get<RectTransform>()->Size(), IsAt(170, 45));
}

TEST_F(LayoutTest, FaultyNodesAreRejected) {
    EXPECT_THAT(SpawnError(R"({"anchor": "Middle"})"), testing::HasSubstr("unknown anchor"));
    EXPECT_THAT(SpawnError(R"({"Image": {}, "Text": "a"})"), testing::HasSubstr("only one image or text"));
    EXPECT_THAT(SpawnError(R"({"ScrollView": {}})"), testing::HasSubstr("content"));
}
