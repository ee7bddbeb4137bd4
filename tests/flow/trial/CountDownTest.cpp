/*
 * Runs the pause countdown twice and checks that it shows 3, 2, 1 while the game is paused, then
 * hides itself, ends the pause and starts the music again.
 */
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/time/TimeScale.h"
#include "framework/ui/UiMgr.h"
#include "tests/game_support/GameTest.h"

namespace {

using CountDownTest = GameTest;

TEST_F(CountDownTest, CountsOnTheRealClockAndResumesOnlyAfterAWholeSecondOfOne) {
    const Ref<Object> overlay = Spawn(R"({ "base": "flow/count_down" })", UiMgr::self->uiCanvas);
    const Text& number = *overlay->Find("Number")->Get<Text>();
    AudioSource& music = *SoundEffectMgr::self->bgAS;
    music.PlayClip(SoundEffectMgr::self->M_BG_Try);
    music.Stop();
    for (int round = 0; round < 2; ++round) {
        TimeScale::SetPause(true);
        overlay->Show();
        struct Moment {
            float at;
            const char* shown;
        };
        float now = 0;
        // The times count from the start of the round, and the exchange turns them into steps:
        // after 0.05, the moment 0.95 runs another 0.90 seconds.
        for (const Moment& moment : {Moment{0.05f, "3"}, {0.95f, "3"}, {1.05f, "2"}, {2.05f, "1"}, {2.9f, "1"}}) {
            RunSeconds(moment.at - std::exchange(now, moment.at));
            EXPECT_EQ(number.text, moment.shown) << moment.at;
            EXPECT_TRUE(overlay->IsShown());
            EXPECT_TRUE(TimeScale::GetCurIsPause());
        }
        EXPECT_LT(overlay->Find("Number")->LocalScale().x, 1);
        // This brings the round to 3.05 seconds, just past the third whole second. The second
        // round shows that the overlay can be used again.
        RunSeconds(0.15f);
        EXPECT_FALSE(overlay->IsShown());
        EXPECT_FALSE(TimeScale::GetCurIsPause());
        EXPECT_TRUE(music.IsPlaying());
    }
}

}  // namespace
