/*
 * Plays cut scenes both in their panel and full screen, and checks what they leave behind: one
 * callback for each showing, the pause, the music's volume and the count that unlocks skipping.
 * Each test lets a movie run for a second, looks at it midway, then waits out its length.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/FullScreenMovie.h"
#include "engine/content/Content.h"
#include "engine/platform/Files.h"
#include "engine/platform/Settings.h"
#include "engine/scene/World.h"
#include "flow/video/PanelTranformVideo.h"
#include "flow/video/VideoPlayManager.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/time/TimeScale.h"
#include "services/ads/VideoPlayerManager.h"
#include "state/storage/SaveDataManager.h"
#include "tests/game_support/GameTest.h"

namespace {

// Long enough that a movie already running for a second has ended after this wait.
constexpr float kMovieSeconds = 4;

class CutSceneTest : public GameTest {
protected:
    // The movies are loaded from the assets inside the first default content folder.
    CutSceneTest() { Files::SetAssetFolder(Content::DefaultFolders().front() + "/assets"); }

    void PlayInPanel() {
        PanelTranformVideo::Play([this] { ++endings; });
        RunSeconds(1);
    }

    int endings = 0;
};

TEST_F(CutSceneTest, ThePanelHoldsOnePauseAndCanBeSkippedFromTheSecondTimeOn) {
    // A pause of the test's own, held throughout. Were the panel to release its pause twice, this
    // one would be lost too.
    TimeScale::SetPause(true);
    PlayInPanel();
    EXPECT_TRUE(VideoPlayManager::isVideoing);
    EXPECT_FALSE(World::Find("Skip"));
    EXPECT_EQ(endings, 0);
    RunSeconds(kMovieSeconds);
    EXPECT_EQ(endings, 1);

    PlayInPanel();
    const Ref<PanelTranformVideo> panel = World::Find("Skip")->GetInParents<PanelTranformVideo>();
    panel->ClickJump();
    // The second click must do nothing, and waiting out the movie's length shows that its natural
    // end adds no callback either.
    panel->ClickJump();
    RunSeconds(kMovieSeconds);
    EXPECT_EQ(endings, 2);
    EXPECT_FALSE(VideoPlayManager::isVideoing || panel->Owner().IsShown());
    EXPECT_TRUE(TimeScale::GetCurIsPause()) << "the other pause is still held";
    TimeScale::SetPause(false);
    EXPECT_FALSE(TimeScale::GetCurIsPause());
}

TEST_F(CutSceneTest, ItsEndLeavesTheMusicOffForAPlayerWhoSwitchedSoundOff) {
    SoundEffectMgr::self->SetAllSoundStop();
    SoundEffectMgr::self->SetBgAudioVolume(0);
    PlayInPanel();
    RunSeconds(kMovieSeconds);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(SoundEffectMgr::self->bgAS->volume, 0);
}

TEST_F(CutSceneTest, ThreeFullScreenMoviesAreCountedAndThenTheyMayBeSkipped) {
    for (int shown = 1; shown <= 4; ++shown) {
        VideoPlayerManager::self->PlayVideoByAndroid("killVideo", [this] { ++endings; });
        RunSeconds(1);
        EXPECT_TRUE(FullScreenMovie::IsPlaying());
        EXPECT_EQ(endings, shown - 1);
        RunSeconds(kMovieSeconds);
        EXPECT_EQ(endings, shown);
        // The stored count stops at 3, so the fourth showing leaves it there; skipping is allowed
        // once the third has ended.
        EXPECT_EQ(SaveDataManager::ReadData<int>("ISCANCLICKJUMPVIDEO"), std::min(shown, 3));
        EXPECT_EQ(VideoPlayerManager::self->isCanJumpVideo, shown >= 3);
        EXPECT_FALSE(VideoPlayManager::isVideoing);
    }
}

TEST_F(CutSceneTest, TheMoviesAreHeardInThePanelAndFullScreen) {
    constexpr float kHeard = 0.05f;
    Audio::OpenLoopback();
    for (const bool isFullScreen : {false, true}) {
        Settings::fullScreenMovies = isFullScreen;
        PanelTranformVideo::Play({});
        RunFrames(1);
        const std::vector<float> mix = Audio::Listen(kMovieSeconds);
        // The projection only ranks the samples by size; the result is the sample itself and may
        // be negative, hence the second abs below.
        const float loudest = std::ranges::max(mix, {}, [](float sample) { return std::abs(sample); });
        EXPECT_GT(std::abs(loudest), kHeard) << (isFullScreen ? "full screen" : "in the panel");
        RunSeconds(kMovieSeconds);
    }
    // The setting is static and would carry over into later tests.
    Settings::fullScreenMovies = false;
}

}  // namespace
