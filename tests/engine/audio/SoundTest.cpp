/*
 * Synthesises sounds from JSON and measures the samples themselves: pitch by counting waves,
 * loudness in decibels, and the smoothness of loops at the seam. Some tests build a single layer
 * from text, while others walk through every sound and tune in the content folders, so a new file
 * there is covered without a change here. The loops are checked as if played round, with indexes
 * that wrap from the last sample to the first.
 */
#include "engine/audio/synth/Sound.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Mastering.h"
#include "engine/content/Content.h"
#include "tests/support/EngineTest.h"

namespace {

using SoundTest = EngineTest;
using testing::HasSubstr;

// The text is the inside of a layer's JSON object, without its braces. A faulty layer throws from
// here, before anything is synthesised.
Sound WithLayer(const std::string& layer) {
    return Sound::FromJson(Json::Parse(R"({"layers": [{)" + layer + "}]}"));
}

/// Counts the waves in a twentieth of a second.
float PitchAt(const Pcm& pcm, float seconds) {
    const size_t first = seconds * pcm.rate;
    int waves = 0;
    for (size_t i = first; i < first + pcm.rate / 20; ++i) {
        // Counts crossings of -100 in either direction, two per wave; the offset from zero keeps
        // near silence from counting. At 440 Hz a twentieth of a second holds 22 waves, so 44
        // crossings, and times 10 gives 440. One crossing more or less shifts the result by 10 Hz,
        // hence the tolerance of 15 in the tests.
        waves += (pcm.samples.at(i) < -100) != (pcm.samples.at(i + 1) < -100);
    }
    return waves * 10.0f;
}

float Decibels(const std::vector<float>& samples, size_t window) {
    return 20 * std::log10(Mastering::Loudness(samples, window));
}

/// The step from the last frame to the first must be like those on either side of it.
void ExpectNoClickAtTheSeam(const Pcm& pcm) {
    const size_t count = pcm.samples.size();
    // Compares a sample with the same channel one frame earlier, wrapping round the end. In mono,
    // stepTo(count) is the step from the last sample to the first. The sound needs at least 300
    // samples and one frame, or the unsigned subtraction wraps.
    const auto stepTo = [&](size_t i) {
        return std::abs(pcm.samples[i % count] - pcm.samples[(i - pcm.channels) % count]);
    };
    int largest = 0;
    for (size_t distance = 1; distance <= 300; ++distance) {
        largest = std::max({largest, stepTo(count - distance), stepTo(count + distance)});
    }
    EXPECT_LE(stepTo(count), largest + 1);
}

TEST_F(SoundTest, NotesAndSweepsSoundAtTheirPitchAndTime) {
    const Pcm tune = WithLayer(R"("wave": "sine", "notes": "A4 . Bb5 - F#4", "step": 0.2, "hold": 1)").Synthesise();
    // Each step lasts 0.2 s and is probed from its middle. The dot is a rest, and the dash holds
    // the Bb5 for another step, so 932 Hz appears twice.
    const std::pair<float, float> expected[] = {{0.1f, 440}, {0.3f, 0}, {0.5f, 932}, {0.7f, 932}, {0.9f, 370}};
    for (const auto& [seconds, hertz] : expected) {
        EXPECT_NEAR(PitchAt(tune, seconds), hertz, 15) << "at " << seconds;
    }

    const Pcm sweep = WithLayer(R"("wave": "sine", "pitch": [200, 800, 800], "length": 2, "hold": 1)").Synthesise();
    // The three pitches stand at 0, 1 and 2 s, and this window is centred on 0.5 s. A sweep even
    // in octaves passes 400 Hz there, the geometric middle of 200 and 800; one even in hertz would
    // pass 500.
    EXPECT_NEAR(PitchAt(sweep, 0.475f), 400, 15);
    EXPECT_NEAR(PitchAt(sweep, 1.5f), 800, 15);
}

TEST_F(SoundTest, RejectsFaultyLayers) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("wave": "hum", "length": 1)", "must be sine"},
        {R"("wave": "saw")", "length"},
        {R"("wave": "saw", "length": 1, "pich": 3)", "pich"},
        {R"("wave": "saw", "length": 1, "pitch": [100, 0])", "pitch[1]"},
        {R"("wave": "saw", "length": 1, "lowpass": 900, "highpass": 90)", "one filter"},
        {R"("wave": "saw", "notes": "C5 H5")", "\"H5\" is not a note"},
        {R"("say": "grr")", "no vowel"},
    };
    for (const auto& [layer, error] : cases) {
        EXPECT_THAT([text = layer] { WithLayer(text); }, testing::ThrowsMessage<ContentError>(HasSubstr(error)));
    }
}

TEST_F(SoundTest, EveryEffectIsAtItsLevelAndEndsCleanly) {
    const std::vector<std::string> names = Content::Names("sounds", ".json");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Sound sound = Sound::FromJson(Content::Document("sounds/" + name));
        const Pcm pcm = sound.Synthesise();
        const std::vector<float> samples = pcm.ToFloats();
        EXPECT_NEAR(AudioClip::Load(name).Length(), static_cast<float>(samples.size()) / pcm.rate, 0.001f);
        EXPECT_LT(Mastering::Peak(samples), 0.9f);
        // A spiky sound meets the ceiling a little before its level.
        const float excess = Decibels(samples, Sound::kLoudnessWindow) - Sound::kLoudness - sound.level;
        EXPECT_LT(excess, 0.1f);
        EXPECT_GT(excess, -3);
        if (sound.loop) {
            ExpectNoClickAtTheSeam(pcm);
        } else {
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.005f);
        }
    }
}

TEST_F(SoundTest, ASteadyLayerRunsThroughTheSeamUnchanged) {
    const Json hum = Json::Parse(R"({"loop": 0.5, "layers": [{"wave": "sine", "pitch": 400}]})");
    const std::vector<float> samples = Sound::FromJson(hum).Synthesise().ToFloats();
    constexpr size_t kPeriod = Sound::kRate / 400;
    // Half the loop is 0.25 s, or 100 whole waves of 400 Hz, so a sample half a loop and one wave
    // further on must be equal. This sets the samples at the seam against those in the middle.
    for (size_t i = 0; i < samples.size(); ++i) {
        ASSERT_NEAR(samples[i], samples[(i + samples.size() / 2 + kPeriod) % samples.size()], 0.005f) << i;
    }
}

TEST_F(SoundTest, TunesAreWholeBarsAtOneLevelAndLoopWithoutAClick) {
    const std::vector<std::string> names = Content::Names("music", ".abc");
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const AudioClip tune = AudioClip::Load("music/" + name);
        const std::string score = *Content::ReadText("music/" + name + ".abc");
        // Skips the six characters of the marker; stoi then stops at the first character that is
        // not a digit.
        const int beatsPerMinute = std::stoi(score.substr(score.find("Q:1/4=") + 6));
        // Minutes times beats per minute, in bars of four beats: 32 s at 120 is 64 beats or 16
        // bars. The check below wants a multiple of four bars.
        const float bars = tune.Length() / 60 * beatsPerMinute / 4;
        EXPECT_NEAR(bars, std::round(bars / 4) * 4, 0.001f);

        const Pcm pcm = tune.Samples();
        // The window counts interleaved samples, so it has to be multiplied by the channels too.
        EXPECT_NEAR(Decibels(pcm.ToFloats(), Mastering::kMusicLoudnessSeconds * pcm.rate * pcm.channels),
                    Mastering::kMusicLoudness, 1);
        ExpectNoClickAtTheSeam(pcm);
    }
}

}  // namespace
