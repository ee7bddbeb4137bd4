#include "engine/audio/AudioSource.h"
#include "engine/audio/synth/Mastering.h"
#include "engine/scene/World.h"
#include "framework/sound/SoundEffectMgr.h"
#include "tests/engine/audio/Hearing.h"
#include "tests/game_support/GameTest.h"

namespace {

class GameSoundTest : public GameTest {
protected:
    static SoundEffectMgr& Sound() { return *SoundEffectMgr::self; }

    static bool IsHeard() {
        for (const Ref<AudioSource>& source : {Sound().effectAS, Sound().speakAS, Sound().loopaudio}) {
            EXPECT_EQ(source->volume, Sound().bgAS->volume);
        }
        return Sound().bgAS->volume > 0;
    }
};

TEST_F(GameSoundTest, ARolesLineGoesToTheVoiceAndCutsTheOneBefore) {
    Sound().SetPlayEffectAC(Sound().E_UI_Tank[0]);
    Sound().SetPlayEffectAC(Sound().E_UI_Plane[6]);
    Sound().SetPlayEffectAC({});
    EXPECT_EQ(Sound().speakAS->clip, Sound().E_UI_Plane[6]);
    EXPECT_FALSE(Sound().effectAS->IsPlaying());

    Spawn(R"({"SoundPlay": "ui/click"})");
    EXPECT_TRUE(Sound().effectAS->IsPlaying());
    EXPECT_TRUE(Sound().speakAS->IsPlaying());
}

TEST_F(GameSoundTest, TheChoiceOfSilenceOutlastsARestartAndAReturnOfTheFocus) {
    EXPECT_TRUE(IsHeard());
    SoundEffectMgr::SetMute(true);
    Reboot();
    EXPECT_FALSE(IsHeard());
    World::NotifyFocus(true);
    EXPECT_FALSE(IsHeard());
}

TEST_F(GameSoundTest, OfAFocusAndAPauseNoticeOnlyTheFirstCounts) {
    // A desktop sends focus notices alone, and each must act.
    World::NotifyFocus(false);
    EXPECT_FALSE(IsHeard());
    World::NotifyFocus(true);
    EXPECT_TRUE(IsHeard());

    World::NotifyPause(true);
    EXPECT_TRUE(IsHeard());
    World::NotifyPause(true);
    EXPECT_FALSE(IsHeard());
    World::NotifyFocus(true);
    EXPECT_FALSE(IsHeard());
}

TEST_F(GameSoundTest, SilenceCoversTheSourcesThatTemplatesCarry) {
    Audio::OpenLoopback();
    Spawn(R"({"AudioSource": {"clip": "loops/flame", "loop": true, "playOnShow": true}})");
    Sound().SetAllSoundStop();
    EXPECT_LT(Mastering::Peak(Hear()), kUnheard);
    Sound().SetAllSoundPlay();
    EXPECT_GT(Mastering::Peak(Hear()), kHeard);
}

}  // namespace
