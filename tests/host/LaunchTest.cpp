#include "host/Launch.h"

#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "flow/boot/InitSet.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/endless/BtnEndless.h"
#include "flow/teach/PanelTeach.h"
#include "hud/GamePanel.h"
#include "hud/LevelExit.h"
#include "hud/settle/PanelReward.h"
#include "player/tank/Joystick.h"
#include "state/Data.h"
#include "tests/game_support/LevelTest.h"

namespace {

using LaunchTest = LevelTest;

// The screen stands as still as a menu's where the game shows the menus: not in a fight, but once the fight has been
// left for the menus, in the scene that the way out loads.
TEST_F(LaunchTest, AFightIsNoMenuAndTheSceneThatItIsLeftForIs) {
    StartLevel();
    EXPECT_FALSE(IsMenuScene(Scenes::Current())) << Scenes::Current();
    bool isLeft = false;
    GamePanel::self->Run(LevelExit::StartGoBackCapter(GamePanel::ClosePanel, [&] { isLeft = true; }));
    RunUntil([&] { return isLeft; });
    EXPECT_TRUE(IsMenuScene(Scenes::Current())) << Scenes::Current();
}

// The first chapter's move lesson holds the fight still until the player steers: nothing comes before he drives on, so
// its screen stands as still as a menu's while he does not, and is a fight again while he does.
TEST_F(LaunchTest, TheMoveLessonStandsStillUntilThePlayerSteers) {
    StartLevel();
    InitSet::self->beCancleTeach = false;
    EXPECT_FALSE(StandsStill()) << "a fight";
    ASSERT_TRUE(PanelTeach::OpenPanel(TeachEnum::Teach_Move, &GamePanel::self->joystick->Owner(), 0));
    RunFrames(2);
    EXPECT_TRUE(StandsStill()) << "the lesson waits";
    Input::InjectKey(Key::D, true);
    RunFrames(2);
    EXPECT_FALSE(StandsStill()) << "the player steers";
    Input::InjectKey(Key::D, false);
    RunFrames(2);
    EXPECT_TRUE(StandsStill()) << "the lesson waits again";
    PanelTeach::Dismiss();
    RunFrames(2);
    EXPECT_FALSE(StandsStill()) << "the lesson is over";
}

// A won boss challenge shows its reward over the fight, which goes on beneath with nothing left in it: the screen
// stands as still as a menu's until the reward is left.
TEST_F(LaunchTest, AWonBossChallengeStandsStillUnderItsReward) {
    StartLevel(Data::self->BossLevel);
    EXPECT_FALSE(StandsStill()) << "the fight";
    PanelReward::OpenPanel();
    RunFrames(2);
    EXPECT_TRUE(StandsStill()) << "the reward";
    PanelReward::self->Owner().Hide();
    EXPECT_FALSE(StandsStill()) << "the reward is gone";
}

// Neither a chapter of the table nor the endless mode is taken for the menus, and each can be started in directly.
TEST_F(LaunchTest, EveryLevelIsPlayedAsOne) {
    for (const ChapterContrl& chapter : ChapterMgr::self->chaptersCtrl) {
        EXPECT_FALSE(IsMenuScene(chapter.chapterName)) << chapter.chapterName;
        EXPECT_NO_THROW(CheckSceneName(chapter.chapterName));
    }
    EXPECT_FALSE(IsMenuScene(BtnEndless::kSceneName));
    EXPECT_THROW(CheckSceneName("Chapter99"), std::invalid_argument);
}

}  // namespace
