/*
 * Checks the small interface widgets by placing them on the game's canvas, running frames and
 * reading back the texts, sprites and positions they show. Toasts go through the panel the game
 * already owns, while the digits, dots and swipe area are spawned from their templates. The screen
 * tests set a mode, run a frame and then compare the requested size or the canvas scale with
 * figures that follow from a design size of 960 by 540.
 */
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/time/TimeScale.h"
#include "framework/widgets/PanelShowTips.h"
#include "framework/widgets/SelectPoint.h"
#include "framework/widgets/SlideEventTrigger.h"
#include "framework/widgets/SpriteNumber.h"
#include "tests/game_support/GameTest.h"

namespace {

class WidgetTest : public GameTest {
protected:
    Ref<Object> Place(const std::string& json) { return Spawn(json, UiMgr::self->uiCanvas); }

    // Joins the texts in list order, so "ab" also says that a came before b.
    std::string TipsShown() const {
        std::string texts;
        for (const Ref<Object>& tip : toasts->specialAniList) {
            texts += tip->GetInChildren<Text>()->text;
        }
        return texts;
    }

    Ref<PanelShowTips> toasts = UiMgr::self->panelShowTips;
};

TEST_F(WidgetTest, ToastsComeOneByOneWaitOutAPauseAndGoBackToThePool) {
    for (const char* word : {"a", "b", "c"}) {
        UiMgr::Toast(word);
    }
    // One tip is out after 0.15 seconds and two after 0.3. The third is still queued at that
    // point, which gives the pause something to hold back.
    RunSeconds(0.15f);
    EXPECT_EQ(TipsShown(), "a");
    RunSeconds(0.15f);
    EXPECT_EQ(TipsShown(), "ab");

    const Ref<Object> first = toasts->specialAniList[0];
    TimeScale::SetPause(true);
    RunSeconds(1);
    EXPECT_EQ(TipsShown(), "ab");
    TimeScale::SetPause(false);
    RunSeconds(0.9f);
    EXPECT_EQ(TipsShown(), "abc");
    EXPECT_THAT(first->LocalPosition(), IsNear({0, 180, 0}));
    RunSeconds(1.3f);
    EXPECT_EQ(TipsShown(), "");
    // The handle is still usable but the tip has left the panel.
    EXPECT_FALSE(first->IsInside(toasts->Owner()));
}

TEST_F(WidgetTest, HidingDropsTheQueueAndAReusedTipStartsAfresh) {
    UiMgr::Toast("a");
    UiMgr::Toast("b");
    RunFrames(2);
    const Ref<Object> tip = toasts->specialAniList[0];
    toasts->HideAll();
    // Only c may appear, so b was dropped from the queue. The object that showed a is then held to
    // the same final height as a tip on its first run.
    UiMgr::Toast("c");
    RunSeconds(1.1f);
    EXPECT_EQ(TipsShown(), "c");
    EXPECT_THAT(tip->LocalPosition(), IsNear({0, 180, 0}));
}

TEST_F(WidgetTest, TheLevelUpFlourishPutsThePanelAwayEvenDuringAPause) {
    TimeScale::SetPause(true);
    toasts->ShowRoleUpLvAni();
    RunSeconds(1);
    EXPECT_TRUE(toasts->showRoleUpLvAni->IsShown());
    RunSeconds(1);
    EXPECT_FALSE(toasts->Owner().IsActive());
}

TEST_F(WidgetTest, DigitsFillTheImagesFromTheLeft) {
    const Ref<Object> row = Place(R"({"base": "ui/number", "with": {"digits": 4}})");
    // With four images, 123456 keeps its leading digits and shows 1234. Fractions are cut, not
    // rounded, so 2.9 gives 2, and a negative value shows 0. For 105 one image is left over and
    // must add nothing to the string.
    const std::pair<float, std::string> cases[] = {{105, "105"}, {0, "0"}, {123456, "1234"}, {2.9f, "2"}, {-7, "0"}};
    for (const auto& [value, expected] : cases) {
        row->Get<SpriteNumber>()->setNumber(value);
        std::string shown;
        for (const Ref<Image>& digit : row->GetAllInChildren<Image>()) {
            shown += digit->sprite.Name();
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(WidgetTest, OneDotAtMostIsSelected) {
    const Ref<Object> dots = Place(R"({"base": "ui/dots", "with": {"dots": 2}})");
    dots->Get<SelectPoint>()->setPointIndex(1);
    EXPECT_TRUE(dots->Find("Dot1/Selected")->IsShown());
    EXPECT_FALSE(dots->Find("Dot1/Normal")->IsShown());
    dots->Get<SelectPoint>()->setPointIndex(2);
    EXPECT_FALSE(dots->Find("Dot1/Selected")->IsShown());
}

TEST_F(WidgetTest, OnlyAFlickTurnsThePage) {
    std::string turns;
    Place(R"({"base": "ui/swipe_area"})")
        ->Get<SlideEventTrigger>()
        ->setMoveAction([&] { turns += "<"; }, [&] { turns += ">"; }, {});
    Input::InjectPress(Screen::Size() / 2.0f);
    RunFrames(1);
    // The steps between frames are 60, 60, 60, 100, -150 and -150. The first three add up to 180
    // yet turn nothing, so it is the distance within a frame that counts, not the total. The step
    // of 100 calls the first action and the two leftward ones call the second.
    for (const float x : {60, 120, 180, 280, 130, -20}) {
        Input::InjectMove(Screen::Size() / 2.0f + Vec2(x, 0));
        RunFrames(1);
    }
    EXPECT_EQ(turns, "<>>");
}

TEST_F(WidgetTest, ALargeScreenIsDrawnAtTheDesignSize) {
    // The shape of the screen is kept while the smaller fit comes down to 960 by 540, and one is
    // added to the width: 540 * 2340 / 1080 = 1170 gives 1171. At 1024 by 768 the width decides,
    // so the height is 960 * 3 / 4 = 720. A screen below the design size asks for no change.
    const std::pair<ScreenMode, std::optional<ScreenMode>> cases[] = {
        {{1280, 720}, {{961, 540, true}}},
        {{2340, 1080}, {{1171, 540, true}}},
        {{1024, 768}, {{961, 720, true}}},
        {{900, 500}, std::nullopt},
    };
    for (const auto& [screen, request] : cases) {
        Screen::SetMode(screen);
        Spawn(R"({"DesignScaleFit": {}})");
        RunFrames(1);
        EXPECT_EQ(Screen::TakeRequest(), request) << screen.width;
    }
}

// The game's canvas was made at the first size, so it shows the choice made again when the window is resized.
TEST_F(WidgetTest, TheCanvasKeepsItsWidthOnANarrowScreenAndItsHeightOnAWideOne) {
    using Match = CanvasScaler::Match;
    // 1440 / 960 gives 1.5 by width. At 2340 by 1080 the width would give about 2.44, but a wide
    // screen goes by its height, 1080 / 540 = 2.
    const std::tuple<ScreenMode, Match, float> cases[] = {
        {{1440, 1080}, Match::Width, 1.5f}, {{1920, 1080}, Match::Height, 2}, {{2340, 1080}, Match::Height, 2}};
    for (const auto& [screen, match, scale] : cases) {
        Screen::SetMode(screen);
        RunFrames(1);
        for (const Ref<Object>& canvas : {UiMgr::self->uiCanvas, Spawn(R"({"CanvasScaler": {}, "AutoScale": {}})")}) {
            const Ref<CanvasScaler> scaler = canvas->Get<CanvasScaler>();
            EXPECT_EQ(scaler->GetMatch(), match) << screen.width;
            EXPECT_EQ(scaler->ScaleFor(Vec2(screen.width, screen.height)), scale);
        }
    }
}

}  // namespace
