/*
 * Checks the lessons and the story scenes against small tables of their own, written before the
 * game boots so that the managers read them in place of the shipped ones. Both kinds of panel open
 * through a static OpenPanel that answers whether there was anything to show, may hold the game's
 * pause, and record in the Store what the player has been through.
 */
#include "engine/platform/Screen.h"
#include "engine/platform/Store.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "flow/story/PanelStoryDialog.h"
#include "flow/teach/PanelTeach.h"
#include "flow/teach/TeachMgr.h"
#include "framework/time/TimeScale.h"
#include "framework/ui/UiMgr.h"
#include "tests/game_support/GameTest.h"

namespace {

using enum TeachEnum;

class TutorialTest : public UnbootedGameTest {
protected:
    // The row for Teach_Dead_UP stands twice on purpose: one ending counts once for each row and
    // so reaches its limit of 2 at once. A limit of -1 means that the step has none.
    TutorialTest() {
        WriteContent("templates/boot/TeachMgr.json", R"({ "TeachMgr": { "teachControl": [
            { "teachEnum": "Teach_YSQ", "teachChaperI": 3, "beTeachBtn": true },
            { "teachEnum": "Teach_Dead_UP", "teachMaxTime": 2, "beTeachBtn": true },
            { "teachEnum": "Teach_Dead_UP", "teachMaxTime": 2, "beTeachBtn": true },
            { "teachEnum": "Teach_FreeUp", "teachMaxTime": -1, "beTeachBtn": true },
            { "teachEnum": "Teach_SaveAnimal1", "teachLimit": "Limit_Time", "limitTime": 3, "beStopTime": true,
              "teachWord": "快看！", "dialogEnum": "Dialog_Role1" }
        ] } })");
        Boot();
    }
};

TEST_F(TutorialTest, TheRedPacketLessonIsDueFromItsChapterOn) {
    // The row names chapter 3, and the lesson stays due in later chapters, not in that one alone.
    for (const auto& [chapter, isDue] : {std::pair{1, false}, {2, false}, {3, true}, {4, true}, {5, true}}) {
        EXPECT_EQ(TeachMgr::CheckTeach(Teach_YSQ, chapter) != nullptr, isDue) << "chapter " << chapter;
    }
}

TEST_F(TutorialTest, AStepCountsOnceForEachOfItsRowsWhenItIsHidden) {
    ASSERT_TRUE(PanelTeach::OpenPanel(Teach_Dead_UP, nullptr, 0));
    PanelTeach::SetEndTeach(Teach_FreeUp);
    EXPECT_TRUE(PanelTeach::bePanelActive()) << "another step's end changes nothing";
    EXPECT_EQ(TeachMgr::getTeachTimes(Teach_Dead_UP), 0);

    // A single ending stores 2, one for each of the step's two rows. That meets teachMaxTime, so
    // the step is over and will not open again.
    PanelTeach::SetEndTeach(Teach_Dead_UP);
    EXPECT_FALSE(PanelTeach::bePanelActive());
    EXPECT_EQ(Store::GetInt("teachTimes7"), 2);
    EXPECT_TRUE(TeachMgr::CheckTeachOver(Teach_Dead_UP));
    EXPECT_FALSE(PanelTeach::OpenPanel(Teach_Dead_UP, nullptr, 0));
}

TEST_F(TutorialTest, ALiftedButtonKeepsToItsScreenThroughItsEntranceAndGoesBack) {
    const Vec3 place{100, 50, 0};
    const Ref<Object> screen = Object::Create("Screen", UiMgr::self->uiCanvas);
    const Ref<Object> button = Object::Create("Button", screen);
    button->SetLocalPosition(place);
    // The lesson opens while the screen is still at half size, as in the middle of its entrance.
    screen->SetLocalScale(0.5f);
    ASSERT_TRUE(PanelTeach::OpenPanel(Teach_Dead_UP, button, 0));
    EXPECT_EQ(PanelTeach::self->LiftedButton(), button);
    EXPECT_NE(button->Parent(), screen);

    // The screen grows as it comes in, and the button with it.
    screen->SetLocalScale(1);
    // The lifted button is no longer a child of the screen, so it needs a frame to catch up with
    // the screen's new scale.
    RunFrames(1);
    EXPECT_NEAR(glm::distance(button->Position(), screen->TransformPoint(place)), 0, 0.01f);
    EXPECT_NEAR(button->WorldScale().x, screen->WorldScale().x, 0.001f);

    PanelTeach::SetEndTeach(Teach_Dead_UP);
    EXPECT_EQ(button->Parent(), screen);
    EXPECT_NEAR(glm::distance(button->LocalPosition(), place), 0, 0.01f);
    // The button goes back with the local place and scale it had before. Keeping its size from the
    // moment of lifting would leave it at half scale here.
    EXPECT_NEAR(button->LocalScale().x, 1, 0.001f);
}

// The move lesson lifts the joystick, which is anchored to its screen's bottom left: when the screen grew wider under
// the lesson, the joystick stayed as far from the middle as the narrower one had it, and stood below the screen's edge.
TEST_F(TutorialTest, ALiftedButtonKeepsToItsAnchorAsTheScreenChangesItsShape) {
    Screen::SetMode(ScreenMode::Parse("1024x768"));
    RunFrames(1);
    const Ref<Object> screen = Object::Create("Screen", UiMgr::self->uiCanvas);
    // The screen stretches over the whole canvas, so its bottom left corner moves with each change
    // of shape.
    screen->Add<RectTransform>()->SetAnchor({{0, 0}, {1, 1}});
    // Makes a child pinned to that corner, 150 to the right of it and 120 above.
    const auto anchored = [&screen](const char* name) {
        const Ref<Object> button = Object::Create(name, screen);
        const Ref<RectTransform> rect = button->Add<RectTransform>();
        rect->SetAnchor({{0, 0}, {0, 0}});
        rect->SetAnchoredPosition({150, 120});
        return button;
    };
    const Ref<Object> button = anchored("Button");
    // A twin that is never lifted: the layout keeps it in place, and the lifted button must stand
    // exactly where it does.
    const Ref<Object> left = anchored("Left");
    ASSERT_TRUE(PanelTeach::OpenPanel(Teach_Dead_UP, button, 0));
    // Wide, very wide, upright and 4:3, changed one after another under the same open lesson, so
    // an error that builds up would show as well.
    for (const char* size : {"1280x720", "2560x1080", "1080x1350", "800x600"}) {
        SCOPED_TRACE(size);
        Screen::SetMode(ScreenMode::Parse(size));
        RunFrames(1);
        EXPECT_NEAR(glm::distance(button->Position(), left->Position()), 0, 0.01f);
    }

    PanelTeach::SetEndTeach(Teach_Dead_UP);
    EXPECT_NEAR(glm::distance(button->LocalPosition(), left->LocalPosition()), 0, 0.01f);
}

TEST_F(TutorialTest, AStepWithoutLimitIsOverOnlyWhenFinishedForGood) {
    EXPECT_TRUE(PanelTeach::OpenPanel(Teach_FreeUp, nullptr, 0));
    PanelTeach::SetEndTeach(Teach_FreeUp);
    EXPECT_FALSE(TeachMgr::CheckTeachOver(Teach_FreeUp));
    // Only this mark ends a step without a limit, and counting once more afterwards does not
    // reopen it.
    TeachMgr::setTeachTimes(Teach_FreeUp, TeachMgr::kFinished);
    TeachMgr::setTeachTimes(Teach_FreeUp, 1);
    EXPECT_TRUE(TeachMgr::CheckTeachOver(Teach_FreeUp));
    EXPECT_FALSE(PanelTeach::OpenPanel(Teach_FreeUp, nullptr, 0));
}

TEST_F(TutorialTest, ATimedTalkHoldsThePauseUntilItEndsByItself) {
    ASSERT_TRUE(PanelTeach::OpenPanel(Teach_SaveAnimal1, nullptr, 0));
    EXPECT_TRUE(TimeScale::GetCurIsPause());
    // The limit is 3 s: after 2 s the talk is still up, after 4 s it has closed. It runs down
    // although the talk itself holds the pause, so it does not depend on game time.
    RunSeconds(2);
    EXPECT_TRUE(PanelTeach::bePanelActive());
    // Its follower has no row here, so nothing is left behind.
    RunSeconds(2);
    EXPECT_FALSE(PanelTeach::bePanelActive());
    EXPECT_FALSE(TimeScale::GetCurIsPause());
    EXPECT_EQ(TeachMgr::getTeachTimes(Teach_SaveAnimal1), 1);
    EXPECT_EQ(PanelTeach::self->teachEnum, Teach_Null);
}

// Story scenes over a table of three rows. The seen flags go by a row's position, so
// beShowDialogFlag2 is the repeating scene. OpenPanel takes the chapter one lower than the table's
// chapterI: 0 finds the rows of chapter 1.
class StoryTest : public UnbootedGameTest {
protected:
    StoryTest() {
        WriteContent("templates/boot/StoryDialogMgr.json", R"({ "StoryDialogMgr": { "storyDialog": [
            { "chapterI": 1, "dialogPath": "Path_ChapterStart", "dialogList": [] },
            { "chapterI": 0, "dialogPath": "Path_EndLessStart", "dialogList": [{ "dialogTx": "出发！" }] },
            { "chapterI": 1, "dialogPath": "Path_ChapterStart", "BeShowAgain": true,
              "dialogList": [{ "dialogTx": "又见面了。", "delaytime": 1 }] }
        ] } })");
        Boot();
    }
};

TEST_F(StoryTest, AnEmptySceneCountsAsPlayedAndOnlyScenesNotMarkedToRepeatAreSeen) {
    // Row 0 has no lines: the call answers true and uses the scene up, but no panel opens and no
    // pause is taken.
    EXPECT_TRUE(PanelStoryDialog::OpenPanel(0, DialogPath::Path_ChapterStart));
    EXPECT_FALSE(PanelStoryDialog::bePanelActive());
    EXPECT_FALSE(TimeScale::GetCurIsPause());

    // The next scene of the same moment is the one that repeats; its line moves on by itself, in real time.
    EXPECT_TRUE(PanelStoryDialog::OpenPanel(0, DialogPath::Path_ChapterStart));
    EXPECT_TRUE(TimeScale::GetCurIsPause());
    RunSeconds(1.5f);
    EXPECT_FALSE(PanelStoryDialog::bePanelActive());
    EXPECT_FALSE(TimeScale::GetCurIsPause());
    // Both scenes of this moment have been played by now, so nothing is left to open.
    EXPECT_FALSE(PanelStoryDialog::OpenPanel(0, DialogPath::Path_ChapterStart));

    // Marks the chapter's scenes as seen, except the one with BeShowAgain. That is why the start
    // opens again once SetInit has cleared what was played.
    StoryDialogMgr::self->SetShowDialogFlag(0);
    EXPECT_EQ(Store::GetInt("beShowDialogFlag0"), 1);
    EXPECT_EQ(Store::GetInt("beShowDialogFlag2"), 0);
    StoryDialogMgr::self->SetInit();
    EXPECT_TRUE(PanelStoryDialog::OpenPanel(0, DialogPath::Path_ChapterStart));
}

TEST_F(StoryTest, TheEndlessStartIsTheTablesChapterZeroAndIsSeenWhenItEnds) {
    // Index 0 means the table's chapter 1, which has no endless start; -1 reaches chapter 0.
    EXPECT_FALSE(PanelStoryDialog::OpenPanel(0, DialogPath::Path_EndLessStart));
    ASSERT_TRUE(PanelStoryDialog::OpenPanel(-1, DialogPath::Path_EndLessStart));
    // A tap in the frame that shows the line only finishes its typing.
    PanelStoryDialog::self->BtnTouch();
    EXPECT_TRUE(PanelStoryDialog::bePanelActive());
    // With the line complete, this tap ends the scene, and the ending itself stores the flag of
    // row 1.
    PanelStoryDialog::self->BtnTouch();
    EXPECT_FALSE(PanelStoryDialog::bePanelActive());
    EXPECT_EQ(Store::GetInt("beShowDialogFlag1"), 1);
}

}  // namespace
