/*
 * Checks a chapter's course through ChapterMgr: the rewards it draws, the combo of kills, the
 * loading screen, the end of a time limit and the heroes' bubbles. Most tests set the singletons'
 * public fields directly, then run frames or seconds until the game reacts. The tests with a
 * window draw real frames and compare the painting counters before and after, to prove that the
 * costly pictures were made ahead of time.
 */
#include "flow/chapters/ChapterMgr.h"

#include <set>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"
#include "engine/render/sprites/Atlas.h"
#include "engine/render/stage/Painting.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiProbe.h"
#include "flow/boot/GamePlayers.h"
#include "flow/boot/InitSet.h"
#include "flow/boot/PanelLoading.h"
#include "flow/story/Conversation.h"
#include "flow/story/PanelStoryDialog.h"
#include "flow/teach/TeachMgr.h"
#include "framework/pool/Pool.h"
#include "framework/ui/UiMgr.h"
#include "hud/GamePanel.h"
#include "hud/relive/PanelGameRelive.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "tests/game_support/LevelTest.h"

namespace {

// The index of a chapter with a time limit, as StartLevel takes it.
constexpr int kTimeLimitChapter = 6;

class ChapterMgrTest : public LevelTest {
protected:
    // Gathers the distinct results of 2000 draws. The set is ordered, so its first and last
    // elements are the ends of a random window. Even a result with a chance of 1 in 100 would be
    // missed only about twice in a billion runs.
    template <class Draw>
    static std::set<int> Outcomes(Draw draw) {
        std::set<int> outcomes;
        for (int i = 0; i < 2000; ++i) {
            outcomes.insert(draw());
        }
        return outcomes;
    }

    ChapterMgr& chapters = *ChapterMgr::self;
};

TEST_F(ChapterMgrTest, CoinsAreDrawnFromALopsidedWindow) {
    chapters.chapterRewardBaseCoins = 100;
    chapters.minRewardCoinsRange = 10;
    chapters.maxRewardCoinsRange = 20;
    chapters.chapterCoinsAddNum = 4;
    // Each row holds the chapter index, the smallest and the largest draw. The window widens from
    // 20 values (110 to 129) to 40 (110 to 149) and 60 (142 to 201), while its low end stays at
    // 110 for the first two.
    for (const auto& row : {std::array{0, 110, 129}, {1, 110, 149}, {3, 142, 201}}) {
        const std::set<int> coins = Outcomes([&] { return chapters.getChapterRewardCoins(row[0]); });
        EXPECT_EQ(*coins.begin(), row[1]);
        EXPECT_EQ(*coins.rbegin(), row[2]);
    }
    // A very large index must still pay: growth with the index may not overflow into a negative
    // sum.
    EXPECT_GT(chapters.getChapterRewardCoins(100000), 0);
}

TEST_F(ChapterMgrTest, DiamondsGoByChanceExceptTwoChaptersPastTheLastWin) {
    // A row is a chapter counted from 1, an amount and a chance, so index 0 reads the rows of
    // chapter 1. There the row of 100 always beats the row of 1 before it. Index 1 gets its 7 each
    // time despite a chance of 1. The two rows of 50 still leave 0 as an outcome, so they are not
    // shares of a single draw. Index 3 has no row and yields 0.
    chapters.chapterRewardDiamond = {{1, 5, 1}, {1, 6, 100}, {2, 7, 1}, {3, 8, 50}, {3, 9, 50}};
    const auto diamonds = [&](int index) { return Outcomes([&] { return chapters.getChapterRewardDiamond(index); }); };
    EXPECT_THAT(diamonds(0), testing::ElementsAre(6));
    EXPECT_THAT(diamonds(1), testing::ElementsAre(7));
    EXPECT_THAT(diamonds(2), testing::ElementsAre(0, 8, 9));
    EXPECT_THAT(diamonds(3), testing::ElementsAre(0));
}

TEST(ComboTest, BeyondTheTableTheLastTwoCheersTakeTurns) {
    const ComboEnemyConfs combo{{{HitAniType::CZ, 5}, {HitAniType::GDPL, 10}, {HitAniType::WRND, 20}}, 1, 10};
    // Past the table's last count, 20, a cheer comes at each further 10 kills, and entries 1 and 2
    // alternate: 30 gives 1, 40 gives 2, 50 gives 1.
    const std::map<int, int> entryByKills{{5, 0}, {10, 1}, {20, 2}, {30, 1}, {40, 2}, {50, 1}};
    for (int kills = 1; kills < 60; ++kills) {
        const auto entry = entryByKills.find(kills);
        // CheerFor answers a pointer into the table, so comparing addresses tells which entry was
        // chosen. The counts in between must give null.
        EXPECT_EQ(combo.CheerFor(kills), entry == entryByKills.end() ? nullptr : &combo.ComboEnemyConf[entry->second])
            << kills;
    }
}

TEST_F(ChapterMgrTest, EachKillRenewsTheCombo) {
    StartLevel(3);
    const float window = chapters.ComboEnemyConfigues.ComboEnemyIntervalTm;
    // Each pause is 0.2 s short of the window, but the three together outlast it, so the count
    // reaches 3 only if each kill starts the window afresh.
    for (int kill = 0; kill < 3; ++kill) {
        chapters.SetEnemyComboNum();
        RunSeconds(window - 0.2f);
    }
    EXPECT_EQ(chapters.CurEnemyComboNum, 3);
    // Now 0.2 s past the window since the last kill: the combo lapses, while the level's total of
    // kills stays.
    RunSeconds(0.4f);
    EXPECT_EQ(chapters.CurEnemyComboNum, 0);
    EXPECT_EQ(chapters.CurResucedEnemyNum, 3);
}

TEST_F(ChapterMgrTest, AChapterLoadsBehindARisingBarAndOpensWithBothHeroesLines) {
    const PanelLoading& loading = *UiMgr::self->panelLoading;
    // Leftovers of an earlier level, which loading has to clear.
    Data::self->isGameWin = true;
    Data::self->curAttakEnemyNum = 7;
    chapters.loadGameLevel(0);
    int frames = 0;
    // Steps one frame at a time while the loading screen is up. The exchange hands back the
    // previous percentage as it stores the new one, so the bar may pause but never fall. The cap
    // of 100 frames ends the test if loading hangs, and the check after the loop wants at least
    // 50.
    for (int shown = 0; loading.Owner().IsShown(); RunFrames(1)) {
        const int percent = std::stoi(loading.progressNum->text);
        ASSERT_GE(percent, std::exchange(shown, percent));
        // The roles come once the bar is full, a frame before the screen goes.
        ASSERT_TRUE(!Player::self || percent == 100) << percent;
        ASSERT_LT(++frames, 100);
    }
    EXPECT_GE(frames, 50);
    EXPECT_EQ(loading.progressNum->text, "100%");
    EXPECT_FALSE(Data::self->isGameWin);
    EXPECT_EQ(Data::self->curAttakEnemyNum, 0);
    EXPECT_TRUE(GamePanel::bePanelActive());

    // The trial tank waits unseen, and is not the one in play.
    EXPECT_FALSE(GamePlayers::self->tryGameObj->IsShown());
    EXPECT_EQ(Player::self->id, 0);

    // The bubbles come one after the other, Bimo's before Orvo's. World::First is asked anew each
    // frame because there may be no bubble at that moment. The chapter starts only after both,
    // with no bubble left.
    RunUntil([] { return static_cast<bool>(World::First<Conversation>()); });
    EXPECT_TRUE(World::First<Conversation>()->Bimo->IsShown());
    RunUntil([] { return World::First<Conversation>() && World::First<Conversation>()->Orvo->IsShown(); });
    EXPECT_FALSE(chapters.GameStart);
    RunUntil([&] { return chapters.GameStart; });
    EXPECT_FALSE(World::First<Conversation>());
}

TEST_F(ChapterMgrTest, TimeUpWinsOnlyWhenNobodyIsDown) {
    StartLevel(kTimeLimitChapter);
    EXPECT_NEAR(chapters.CurLimitTm, chapters.SelectedChapter().limitTime, 0.1f);
    // Leaves a tenth of a second, so that the limit runs out within the next second.
    chapters.CurLimitTm = 0.1f;
    FollowC::self->isDead = true;
    RunSeconds(1);
    EXPECT_FALSE(Data::self->isGameWin);

    // A plane that is gone, as after a merge, holds nothing back.
    FollowC::self->Owner().Destroy();
    // The time ran out earlier and the win was held back, so the chapter must go on checking after
    // the limit for this to pass.
    RunFrames(3);
    EXPECT_TRUE(Data::self->isGameWin);
}

TEST_F(ChapterMgrTest, TimeUpWithAWreckOffersTheFreeReliveOnceAndKeepsIt) {
    StartLevel(kTimeLimitChapter);
    // The one difference from the setup of the test above: with it, the dead plane brings up the
    // relive panel with its free repair.
    InitSet::self->beCancleTeach = false;
    chapters.CurLimitTm = 0.1f;
    FollowC::self->isDead = true;
    RunSeconds(1);
    ASSERT_TRUE(PanelGameRelive::bePanelActive());
    EXPECT_TRUE(PanelGameRelive::self->beFreeRepair);
    // Showing the offer does not use up its lesson, which stays open for another time.
    EXPECT_FALSE(TeachMgr::CheckTeachOver(TeachEnum::Teach_Dead_UP));
}

TEST_F(ChapterMgrTest, AHeroAtTheScreensEdgeKeepsItsWholeBubbleOnTheScreen) {
    StartLevel();
    const Vec2 screen = Screen::Size();
    // Only the depth is used: each screen place is turned back into a world point as far from the
    // camera as the plane is.
    const Vec3 plane = Camera::Main()->WorldToScreenPoint(FollowC::self->Owner().Position());
    // The places lie 10 pixels inside an edge or a corner, so a bubble centred on its hero would
    // stick out.
    for (const Vec2& place : {Vec2(screen.x - 10, screen.y / 2), Vec2(screen.x - 10, screen.y - 10), Vec2(10, 10)}) {
        SCOPED_TRACE(fmt::format("at {} {}", place.x, place.y));
        const Vec3 world = Camera::Main()->ScreenToWorldPoint(Vec3(place, plane.z));
        Conversation& bubbles = *Data::self->uiPool->SetSpawn(Data::self->PlayerDialogue, world)->Get<Conversation>();
        bubbles.conversation(RoleType::T_Plane, world);
        RunSeconds(0.4f);
        const std::optional<Rect> pixels = UiProbe::ScreenRect(*bubbles.Bimo);
        ASSERT_TRUE(pixels);
        EXPECT_GE(pixels->min.x, 0);
        EXPECT_GE(pixels->min.y, 0);
        EXPECT_LE(pixels->max.x, screen.x);
        EXPECT_LE(pixels->max.y, screen.y);
        // Waits until this bubble is gone, so that the next place starts with none.
        RunUntil([] { return !World::First<Conversation>(); });
    }
}

// Gives the chapter tests a window to draw into, small but of the same 16:9 shape as 1920x1080.
class ChapterInAWindowTest : public ChapterMgrTest {
protected:
    // Runs before the first fixture is built, because SDL reads the variable when its video
    // starts. The offscreen driver needs no display.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "offscreen", 1); }

    ChapterInAWindowTest() {
        Window::Open("", 480, 270, false);
        Screen::SetMode({480, 270});
        Graphics::ShowsMenu(false);
    }
};

// The first frame after the loading screen painted the chapter's far layers into their tiles, merged its scenery and
// painted the HUD's pictures and the faces' portraits (a quarter of a second at 1920x1080), and the two after it
// painted the near hills again, once the windmill's sails had turned often enough to count as moving: all of that is
// built under the loading screen now.
TEST_F(ChapterInAWindowTest, AChaptersFirstFramesBuildNothingThatTheLoadingScreenCouldHave) {
    const PanelLoading& loading = *UiMgr::self->panelLoading;
    chapters.loadGameLevel(0);
    for (int frames = 0; loading.Owner().IsShown(); frames++) {
        ASSERT_LT(frames, 100);
        RunFrames(1);
    }
    ASSERT_TRUE(GamePanel::bePanelActive());
    const int tilesUnderTheScreen = Painting::TilesPainted();
    const int picturesUnderTheScreen = Atlas::PicturesPainted();
    // Proves that the counter moves at all; otherwise the equalities below would hold even if
    // nothing were ever painted.
    EXPECT_GT(tilesUnderTheScreen, 0);
    Graphics::DrawFrame();
    EXPECT_EQ(Atlas::PicturesPainted(), picturesUnderTheScreen) << "the HUD's pictures";
    // The check comes first in each pass, so pass 0 judges the frame drawn just above, and each
    // later pass the frame drawn by the one before it.
    for (int frame = 0; frame < 5; frame++) {
        EXPECT_EQ(Painting::TilesPainted(), tilesUnderTheScreen) << "frame " << frame;
        RunFrames(1);
        Graphics::DrawFrame();
    }
}

// A boss's portrait was painted as his first line showed, 17 to 30 ms at 1920x1080 for each.
TEST_F(ChapterInAWindowTest, TheSpeakersOfAChaptersOpeningArePaintedBeforeTheyShow) {
    const auto opening =
        std::ranges::find(StoryDialogMgr::self->storyDialog, DialogPath::Path_ChapterStart, &StroyDialog::dialogPath);
    ASSERT_NE(opening, StoryDialogMgr::self->storyDialog.end());
    // The table counts chapters from 1, OpenPanel from 0.
    const int chapter = opening->chapterI - 1;
    // The pass without readying is the control: it shows that opening the panel does paint
    // pictures when nothing was prepared.
    for (const bool isReady : {false, true}) {
        SCOPED_TRACE(isReady ? "readied" : "not readied");
        Atlas::Clear();
        if (isReady) {
            PanelStoryDialog::ReadySpeakers(chapter);
        }
        // Paints what the screen behind needs after the clearing, so that only the panel's
        // pictures are counted from here on.
        Graphics::DrawFrame();
        const int picturesBefore = Atlas::PicturesPainted();
        ASSERT_TRUE(PanelStoryDialog::OpenPanel(chapter, DialogPath::Path_ChapterStart));
        Graphics::DrawFrame();
        if (isReady) {
            EXPECT_EQ(Atlas::PicturesPainted(), picturesBefore);
        } else {
            EXPECT_GT(Atlas::PicturesPainted(), picturesBefore + 1) << "the panel and a speaker's portrait";
        }
        PanelStoryDialog::self->exitPanel();
        // Forgets that the scene was played, so that the second pass can open it again.
        StoryDialogMgr::self->SetInit();
    }
}

// An empty list has to fail as the bubble is spawned, with a message that names the lack.
TEST_F(ChapterMgrTest, ABubbleWithAMissingLineIsRejected) {
    EXPECT_THAT(SpawnError(R"({ "base": "hud/Conversation", "Conversation": { "PlayerDialogues": [] } })"),
                testing::HasSubstr("needs a line"));
}

}  // namespace
