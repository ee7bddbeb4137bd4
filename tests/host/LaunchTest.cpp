#include "host/Launch.h"

#include "engine/scene/Scenes.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/endless/BtnEndless.h"
#include "hud/GamePanel.h"
#include "hud/LevelExit.h"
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
