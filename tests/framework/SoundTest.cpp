/*
 * Plays clips through the sound manager of a running game and checks which source takes them, when
 * all is silent and whether the clip data is complete. The fixture fetches the manager from its
 * singleton at each call, so a test can restart the game midway. Silence is read from the volumes
 * of the manager's own sources or, for a source made by a template, from the sound that comes out.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/synth/Mastering.h"
#include "engine/reflect/ClassInfo.h"
#include "engine/scene/World.h"
#include "flow/story/StoryDialogMgr.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/ui/UiMgr.h"
#include "tests/engine/audio/Hearing.h"
#include "tests/game_support/GameTest.h"

namespace {

class GameSoundTest : public GameTest {
protected:
    static SoundEffectMgr& Sound() { return *SoundEffectMgr::self; }

    // Takes the music source as the measure and expects the other three at its volume, so a mute
    // that reaches only some of them fails here.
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
    // An empty clip must leave the voice as it was, still holding the plane line.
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

    // The last focus notice was acted on, so the pause notice after it counts as its partner and
    // is dropped. The second pause has no such partner and silences the game, and the focus notice
    // that follows it is dropped in turn.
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

/// The manager's clip slots are the fields named M_, m_ or E_; each holds a name or a list of names.
void ExpectEverySlotFilled(const Json& fields, std::string_view name, bool isMusic) {
    SCOPED_TRACE(name);
    const Json& slot = fields[name];
    // A single name becomes a list of one, so both shapes meet the same checks. A failed ASSERT
    // leaves only this helper, and the caller goes on to the next slot.
    const std::vector<Json> clips = slot.IsArray() ? slot.Items() : std::vector<Json>{slot};
    ASSERT_FALSE(clips.empty());
    for (const Json& clip : clips) {
        ASSERT_TRUE(clip.IsString());
        EXPECT_EQ(clip.AsString().starts_with("music/"), isMusic) << clip.AsString();
    }
}

TEST_F(GameSoundTest, EverySlotHoldsAClipAndOnlyTheMusicSlotsHoldTunes) {
    const Json fields = ClassInfo::Of(typeid(SoundEffectMgr)).FieldsToJson(&Sound());
    int slots = 0;
    for (const auto& [name, value] : fields.Members()) {
        if (name.starts_with("E_") || name.starts_with("M_") || name.starts_with("m_")) {
            ExpectEverySlotFilled(fields, name, !name.starts_with("E_"));
            ++slots;
        }
    }
    // Pins the number of slots, since a field renamed away from these prefixes would otherwise
    // drop out of the loop unnoticed.
    EXPECT_EQ(slots, 38);

    const Json levelMusic = ClassInfo::Of(typeid(UiMgr)).FieldsToJson(&*UiMgr::self);
    for (const char* name : {"gameBgAudio", "BossBgAudio"}) {
        ExpectEverySlotFilled(levelMusic, name, true);
    }
}

TEST_F(GameSoundTest, EachSpeakerOfTheStoryHasAVoiceOfTheirOwn) {
    std::map<DialogRole, std::set<std::string, std::less<>>> voices;
    for (const StroyDialog& scene : StoryDialogMgr::self->storyDialog) {
        for (const DialogDetails& line : scene.dialogList) {
            voices[line.roleType].emplace(line.dialogAudioClip.Name());
        }
    }
    std::set<std::string, std::less<>> distinct;
    for (const auto& [role, clips] : voices) {
        ASSERT_EQ(clips.size(), 1) << static_cast<int>(role);
        EXPECT_NE(*clips.begin(), "");
        distinct.insert(*clips.begin());
    }
    // Two roles sharing a clip would make this smaller: six roles with one clip in common give
    // five names.
    EXPECT_EQ(distinct.size(), voices.size());
    EXPECT_GE(voices.size(), 6);
}

}  // namespace
