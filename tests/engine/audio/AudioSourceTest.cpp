/*
 * Plays tones through an audio source and judges the result by listening to the mix. With the
 * loopback open, Listen hands over the mixed samples, and the strength of a frequency in them
 * tells which tone is sounding and how loudly. Without it, the tests rely on the source's own
 * account of whether it is playing. Changes to a source's fields need a frame to run before the
 * mix follows, so frames and listening take turns.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>
#include <functional>

#include "engine/audio/synth/Mastering.h"
#include "engine/core/Time.h"
#include "tests/engine/audio/Hearing.h"
#include "tests/support/EngineTest.h"

namespace {

// In the tenth of a second that Hear returns, these make 40 and 100 whole periods, so neither tone
// leaks into the measure of the other.
constexpr float kLow = 400;
constexpr float kHigh = 1000;

/// A source, and two plain tones of a second each.
class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() : low(Tone("low", kLow)), high(Tone("high", kHigh)) {}

    // Writes the sound's file before loading it by name, so a new name gives a separate clip even
    // for the same pitch.
    AudioClip Tone(const std::string& name, float hertz) {
        WriteContent("sounds/" + name + ".json",
                     fmt::format(R"({{"layers": [{{"wave": "sine", "pitch": {}, "length": 1, "hold": 1}}]}})", hertz));
        return AudioClip::Load(name);
    }

    AudioClip low;
    AudioClip high;
    Ref<AudioSource> source = Spawn(R"({"AudioSource": {}})")->Get<AudioSource>();
};

TEST_F(AudioSourceTest, IsPlayingFollowsRealTimeWithoutADevice) {
    Time::SetScale(0);
    source->PlayClip(low);
    RunSeconds(0.9f);
    EXPECT_TRUE(source->IsPlaying());
    RunSeconds(0.3f);
    EXPECT_FALSE(source->IsPlaying());

    source->loop = true;
    EXPECT_FALSE(source->IsPlaying()) << "a finished clip stays finished";
    source->Play();
    // Stops looping in the middle of the fourth round: at 3.8 s that round is still playing, and
    // at 4.4 s it is over.
    RunSeconds(3.5f);
    source->loop = false;
    RunSeconds(0.3f);
    EXPECT_TRUE(source->IsPlaying()) << "the round under way is finished";
    RunSeconds(0.6f);
    EXPECT_FALSE(source->IsPlaying());

    source->PlayOneShot(high);
    RunSeconds(0.5f);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndAClipCutsTheOneBefore) {
    Audio::OpenLoopback();
    source->PlayOneShot(low);
    source->PlayOneShot(high, 0.5f);
    std::vector<float> mix = Hear();
    EXPECT_GT(Strength(mix, kLow), kHeard);
    // Both tones have the same layers apart from pitch, so the ratio of their strengths is the
    // one-shot's volume.
    EXPECT_NEAR(Strength(mix, kHigh) / Strength(mix, kLow), 0.5f, 0.03f);

    source->Stop();
    source->PlayClip(low);
    source->PlayClip(high);
    mix = Hear();
    EXPECT_LT(Strength(mix, kLow), kUnheard);
    EXPECT_GT(Strength(mix, kHigh), kHeard);

    // Playing an empty clip still cuts the one before, while an empty one-shot adds nothing.
    source->PlayClip({});
    source->PlayOneShot({});
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_LT(Mastering::Peak(Hear()), kUnheard);
}

TEST_F(AudioSourceTest, TheLoopbackTellsEachSoundThatStartsAsOftenAsItStarts) {
    source->PlayOneShot(low);
    Audio::OpenLoopback();
    EXPECT_THAT(Audio::TakeStartedClips(), testing::IsEmpty()) << "what started unheard is not told";

    source->PlayOneShot(high);
    source->PlayOneShot(high);
    source->PlayClip(low);
    source->PlayOneShot({});
    EXPECT_THAT(Audio::TakeStartedClips(), testing::ElementsAre("high", "high", "low"));
    EXPECT_THAT(Audio::TakeStartedClips(), testing::IsEmpty()) << "each is told once";
}

TEST_F(AudioSourceTest, PlaysOnUnheardAtVolumeZero) {
    Audio::OpenLoopback();
    source->PlayClip(low);
    source->PlayOneShot(high);
    source->volume = 0;
    RunFrames(1);
    EXPECT_LT(Mastering::Peak(Hear()), kUnheard);
    // Brings the silent part to about 0.75 s of the one-second tone. The tone is then heard up to
    // about 0.9 s and must be over by 1.1 s.
    Audio::Listen(0.6f);

    source->volume = 1;
    RunFrames(1);
    EXPECT_GT(Strength(Hear(), kLow), kHeard);
    Audio::Listen(0.2f);
    EXPECT_LT(Mastering::Peak(Hear()), kUnheard) << "it neither waited nor started again";
}

TEST_F(AudioSourceTest, ATemplateLoopsItsOwnSoundWhileShownAndObeysTheMasterVolume) {
    Audio::OpenLoopback();
    const Ref<Object> motor = Spawn(R"({"AudioSource": {"clip": "low", "loop": true, "playOnShow": true}})");
    // More than two rounds of the tone, so hearing it afterwards proves the loop.
    Audio::Listen(2.2f);
    EXPECT_GT(Strength(Hear(), kLow), kHeard);

    motor->SetActive(false);
    // Play on a hidden source must stay silent. Showing it again starts the sound through
    // playOnShow.
    motor->Get<AudioSource>()->Play();
    EXPECT_LT(Mastering::Peak(Hear()), kUnheard);
    motor->SetActive(true);
    EXPECT_GT(Strength(Hear(), kLow), kHeard);

    Audio::SetMasterVolume(0);
    EXPECT_LT(Mastering::Peak(Hear()), kUnheard);
}

/// The largest change from one sample of the left channel to the next.
float LargestStep(const std::vector<float>& mix) {
    float largest = 0;
    // Left and right samples alternate, so the one before in the same channel is two back.
    for (size_t i = 2; i < mix.size(); i += 2) {
        largest = std::max(largest, std::abs(mix[i] - mix[i - 2]));
    }
    return largest;
}

TEST_F(AudioSourceTest, ASoundCutShortFadesOutInsteadOfClicking) {
    Audio::OpenLoopback();
    // About a quarter of the low tone's period past a whole number of them, where the wave stands far from zero.
    constexpr float kUntilAPeak = 0.2f + 0.25f / kLow;
    struct Cut {
        std::string name;
        std::function<void()> start;
        std::function<void()> cut;
    };
    const std::vector<Cut> cuts = {
        {"stopped", [&] { source->PlayClip(low); }, [&] { source->Stop(); }},
        {"started again", [&] { source->PlayClip(low); }, [&] { source->Play(); }},
        {"hidden", [&] { source->PlayClip(low); }, [&] { source->Owner().SetActive(false); }},
        {"a one-shot stopped", [&] { source->PlayOneShot(low); }, [&] { source->Stop(); }},
    };
    for (const auto& [cut, start, doCut] : cuts) {
        SCOPED_TRACE(cut);
        // The case that hides the owner leaves it inactive, and the next one could not start a
        // sound.
        source->Owner().SetActive(true);
        start();
        // The samples after the cut are appended to these, so that a jump right at the cut is
        // measured as well.
        std::vector<float> mix = Audio::Listen(kUntilAPeak);
        // The steepest step of the untouched tone is the yardstick. Dropping from a peak straight
        // to silence would be far larger.
        const float ownStep = LargestStep(mix);
        ASSERT_GT(ownStep, 0);
        doCut();
        RunFrames(1);
        // Listening moves the mix on and running a frame updates the source, so the two alternate
        // to let the fade play out as it would in a game.
        for (int frame = 0; frame < 10; ++frame) {
            const std::vector<float> part = Audio::Listen(kFrame);
            mix.insert(mix.end(), part.begin(), part.end());
            RunFrames(1);
        }
        EXPECT_LT(LargestStep(mix), 1.5f * ownStep);
        source->Stop();
        // Lets the fade die away, or it would add to the yardstick of the next case.
        Audio::Listen(0.2f);
    }
}

TEST_F(AudioSourceTest, APileOfExplosionsOverMusicDoesNotClip) {
    Audio::OpenLoopback();
    source->PlayClip(AudioClip::Load("music/boss"));
    for (int frame = 0; frame < 45; ++frame) {
        for (const char* name : {"explosions/large", "explosions/boss", "monsters/roar", "weapons/heavy_cannon"}) {
            // Starts 80 sounds a frame, 3600 in all, many of them still sounding when the next
            // ones begin.
            for (int copy = 0; copy < 20; ++copy) {
                source->PlayOneShot(AudioClip::Load(name));
            }
        }
        RunFrames(1);
        // The limiter holds the peak at full scale, give or take the rounding of its last step.
        ASSERT_LE(Mastering::Peak(Audio::Listen(kFrame)), std::nextafter(1.0f, 2.0f)) << "in frame " << frame;
    }
    // However many are sounding by now, a new one must not be refused or drowned.
    source->PlayOneShot(high);
    EXPECT_GT(Strength(Hear(), kHigh), kHeard) << "another sound still finds room";
}

TEST_F(AudioSourceTest, NoDeviceIsNoErrorAndPrintsNothing) {
    // Leaves OpenAL Soft with the ALSA backend alone and points ALSA at a configuration that does
    // not exist, so that opening a device fails. This has to come before OpenDevice, where the
    // variables take effect.
    setenv("ALSOFT_DRIVERS", "alsa", true);
    setenv("ALSA_CONFIG_PATH", (ScratchFolder() + "/missing.conf").c_str(), true);
    testing::internal::CaptureStderr();
    Audio::OpenDevice();
    source->PlayClip(low);
    RunFrames(2);
    // ALSA reports its errors on stderr by default, so silence here means they were suppressed.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(Audio::IsOpen());
    // Without a device the playing time is still counted, so game code waiting for a sound goes on
    // as usual.
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, ClipsAreEqualByNameAndAMissingOneIsAContentError) {
    // A plain string in place of the object sets the clip.
    EXPECT_EQ(Spawn(R"({"AudioSource": "low"})")->Get<AudioSource>()->clip, low);
    EXPECT_NE(Tone("twin", kLow), low);
    EXPECT_THAT(SpawnError(R"({"AudioSource": "music/none"})"), testing::HasSubstr("no sound \"music/none\""));
}

}  // namespace
