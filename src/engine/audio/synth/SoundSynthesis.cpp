/*
 * Renders a recipe to mono samples. Each layer's notes are played into a buffer of their own,
 * brought to a common loudness and added to the mix, which is long enough for the last note and
 * its echoes. Rumble is then removed and echoes added, before a loop is folded so that its tail
 * rings over its start. The level is set last, because the earlier steps change both peak and
 * loudness. One random generator serves all layers in turn, so their order affects the noise.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <span>

#include "engine/audio/synth/Mastering.h"
#include "engine/audio/synth/Sound.h"

namespace {

using Wave = SoundLayer::Wave;

constexpr float kRate = Sound::kRate;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;
/// Pitch, envelope and filters move once in this many samples.
constexpr size_t kBlock = 16;
/// Even a note that is held to its end takes this long to stop, or it would click.
constexpr float kRelease = 0.006f;
/// An echo is followed until it has fallen to this share.
constexpr float kFaintestEcho = 0.01f;

size_t ToSamples(float seconds) {
    return static_cast<size_t>(std::lround(seconds * kRate));
}

/// A state-variable filter, which stays stable while its cutoff sweeps.
class Resonator {
public:
    void Tune(float hertz, float resonance) {
        // The tangent makes the filter's cutoff land on the wanted frequency. It grows without
        // bound towards half the sample rate, hence the cap at 0.45, or 14400 Hz. The states are
        // left alone, so a filter can be retuned in the middle of a note.
        gain = std::tan(kTurn / 2 * std::min(hertz / kRate, 0.45f));
        damping = 1 / resonance;
        scale = 1 / (1 + gain * (gain + damping));
    }

    float Pass(float input, SoundLayer::Filter kind) {
        // The three outputs depend on one another within the same sample; `scale` solves that loop
        // directly instead of using the previous sample's output.
        const float high = (input - (gain + damping) * bandState - lowState) * scale;
        const float band = gain * high + bandState;
        const float low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        if (kind == SoundLayer::Filter::BandPass) {
            // Scaling by the damping keeps the gain at the centre at 1, however sharp the
            // resonance.
            return band * damping;
        }
        return kind == SoundLayer::Filter::LowPass ? low : high;
    }

private:
    float gain = 0;
    float damping = 1;
    float scale = 1;
    float bandState = 0;
    float lowState = 0;
};

/// What to add round a wave's jump at phase 0 so that it does not alias.
float RoundedEdge(float phase, float step) {
    // The correction reaches one sample to each side of the jump. With a step of 0.1, phase 0.05
    // gives -0.25, and Saw softens -0.9 to -0.65.
    if (phase < step) {
        const float after = 1 - phase / step;
        return -after * after;
    }
    if (phase > 1 - step) {
        const float before = 1 - (1 - phase) / step;
        return before * before;
    }
    return 0;
}

float Fraction(float value) {
    return value - std::floor(value);
}

/// Plays one note of a layer.
class NotePlayer {
public:
    NotePlayer(const SoundLayer& layer, const SoundNote& note, std::minstd_rand& random)
        : layer(layer), note(note), random(random) {}

    void AddTo(std::span<float> output) {
        float volume = 0;
        for (size_t first = 0; first < output.size(); first += kBlock) {
            const size_t end = std::min(first + kBlock, output.size());
            // Pitch and filters take their values for the start of the block, while the volume
            // slides in a line to its value at the end, so it has no steps that could be heard.
            Tune(first / kRate);
            // The last block may be short: 40 samples make blocks of 16, 16 and 8. Dividing by the
            // true length lets the slide still arrive.
            const float volumeStep = (Volume(end / kRate) - volume) / (end - first);
            for (size_t i = first; i < end; ++i) {
                output[i] += Shape(Oscillate()) * volume;
                volume += volumeStep;
            }
        }
    }

private:
    void Tune(float time) {
        const float progress = time / note.length;
        const float vibrato = layer.vibrato.depth * std::sin(kTurn * layer.vibrato.rate * time);
        // The bend grows with the square of the progress, so a bend of 8 has gained only 2
        // semitones halfway.
        const float semitones = note.semitones + note.bend * progress * progress + vibrato;
        // Tones must stay below half the sample rate. Noise may start a new cycle on every sample.
        const float highest = layer.wave == Wave::Noise ? 1 : 0.45f;
        step = std::min(layer.pitch.At(progress) * std::exp2(semitones / 12) / kRate, highest);
        // A struck thing loses its overtones first.
        ring = layer.ringDepth * (layer.isSteady ? 1 : (1 - progress) * (1 - progress));
        if (layer.filter != SoundLayer::Filter::None) {
            filter.Tune(layer.cutoff.At(progress), layer.resonance);
        }
        if (layer.wave == Wave::Voice) {
            TuneMouth(time, progress);
        }
    }

    void TuneMouth(float time, float progress) {
        // Small creatures have high voices and small mouths.
        constexpr float kGrownUpPitch = 170;
        // A voice at 340 Hz, twice the reference, raises its resonances by 2^0.3, about 1.23: a
        // low one of 800 Hz moves to 985.
        const float smallness = std::pow(layer.pitch.hertz.front() / kGrownUpPitch, 0.3f);
        throat.Tune(std::lerp(note.firstVowel.low, note.lastVowel.low, progress) * smallness, 3);
        mouth.Tune(std::lerp(note.firstVowel.high, note.lastVowel.high, progress) * smallness, 5);
        // Fades from pure hiss to pure vowel. When there is no hiss the condition is false, so
        // nothing is divided by zero.
        breath = time < note.hiss ? 1 - time / note.hiss : 0;
    }

    float Volume(float time) const {
        // The swing starts at 0, so a note begins at full volume and is quietest half a cycle
        // later.
        const float swing = 0.5f - 0.5f * std::cos(kTurn * layer.tremolo.rate * time);
        return Envelope(time) * (1 - layer.tremolo.depth * swing);
    }

    float Envelope(float time) const {
        const float left = std::max(note.length - time, 0.0f);
        if (layer.isSteady) {
            // Two stretches of noise add by power, two of a tone by amplitude.
            const float share = std::min(std::min(time, left) / Sound::kLoopOverlap, 1.0f);
            // In the middle of the overlap each end has a share of 0.5. Tones add up to 1 as they
            // are; noise needs 0.707 from each for the same power.
            return layer.wave == Wave::Noise ? std::sqrt(share) : share;
        }
        // The part after the attack that is not held: a note of 1 second with a hold of 0.5 fades
        // over its last 0.499 seconds. The lower limit also prevents a division by zero when all
        // of it is held.
        const float fading = std::max((note.length - layer.attack) * (1 - layer.hold), kRelease);
        const float rise = std::min(time / layer.attack, 1.0f);
        // The last factor brings the end down to zero however small the `fade` exponent is.
        return rise * std::pow(std::min(left / fading, 1.0f), layer.fade) * std::min(left / kRelease, 1.0f);
    }

    float Oscillate() {
        phase += step;
        const bool isNewCycle = phase >= 1;
        // The step is at most 1, so one subtraction is enough to bring the phase back below 1.
        phase -= isNewCycle ? 1 : 0;
        switch (layer.wave) {
            case Wave::Sine:
                return Sine();
            case Wave::Triangle:
                return 4 * std::abs(phase - 0.5f) - 1;
            case Wave::Square:
                // Two saws half a cycle apart cancel each other's slope and leave 1 in the first
                // half and -1 in the second, with both edges already rounded.
                return Saw(Fraction(phase + 0.5f)) - Saw(phase);
            case Wave::Saw:
                return Saw(phase);
            case Wave::Noise:
                // The value is held until the next cycle, so a lower pitch gives coarser, darker
                // noise.
                heldNoise = isNewCycle ? Noise() : heldNoise;
                return heldNoise;
            case Wave::Voice:
                return Voice();
        }
        return 0;
    }

    float Sine() {
        if (ring == 0) {
            return std::sin(kTurn * phase);
        }
        ringPhase = Fraction(ringPhase + step * layer.ringRatio);
        // The second oscillator pushes the phase of the first, which adds overtones; `ring` sets
        // how many and `ringRatio` where they lie.
        return std::sin(kTurn * phase + ring * std::sin(kTurn * ringPhase));
    }

    float Saw(float at) const { return 2 * at - 1 - RoundedEdge(at, step); }

    float Noise() { return 2 * static_cast<float>(random()) / static_cast<float>(std::minstd_rand::max()) - 1; }

    float Voice() {
        constexpr auto kBand = SoundLayer::Filter::BandPass;
        const float cords = Saw(phase);
        // Both resonances filter the same saw side by side, each with its own state.
        const float vowel = throat.Pass(cords, kBand) + 1.5f * mouth.Pass(cords, kBand);
        return std::lerp(vowel + 0.2f * std::sin(kTurn * phase), 0.3f * Noise(), breath);
    }

    float Shape(float sample) {
        if (layer.filter != SoundLayer::Filter::None) {
            sample = filter.Pass(sample, layer.filter);
        }
        // Squashes loud samples more than quiet ones: with a drive of 1, a sample of 1 becomes 0.5
        // and one of 0.1 about 0.09. A drive of 0 changes nothing.
        return sample / (1 + layer.drive * std::abs(sample));
    }

    // The layer, note and generator are only referred to, so they must outlive the player.
    const SoundLayer& layer;
    const SoundNote& note;
    std::minstd_rand& random;
    float phase = 0;
    float step = 0;
    float ringPhase = 0;
    float ring = 0;
    float heldNoise = 0;
    float breath = 0;
    Resonator filter;
    Resonator throat;
    Resonator mouth;
};

/// All layers are brought to one loudness first, so that `gain` means the same whatever the wave and the filter.
void AddLayer(const SoundLayer& layer, std::minstd_rand& random, std::vector<float>& mix) {
    std::vector<float> samples(mix.size());
    for (const SoundNote& note : layer.notes) {
        // Start and length are both limited to the buffer, so rounding to whole samples cannot
        // carry a note past its end.
        const std::span rest = std::span(samples).subspan(std::min(ToSamples(layer.at + note.start), samples.size()));
        NotePlayer(layer, note, random).AddTo(rest.first(std::min(ToSamples(note.length), rest.size())));
    }
    constexpr size_t kWindow = Sound::kRate / 50;
    const float loudness = Mastering::Loudness(samples, kWindow);
    // A silent layer adds nothing, where dividing by its loudness would fill the mix with invalid
    // numbers.
    const float gain = loudness > 0 ? layer.gain / loudness : 0;
    for (size_t i = 0; i < mix.size(); ++i) {
        mix[i] += samples[i] * gain;
    }
}

/// Takes out what no loudspeaker plays, which would only use up headroom.
void RemoveRumble(std::vector<float>& samples) {
    Resonator filter;
    filter.Tune(45, 0.7f);
    for (float& sample : samples) {
        sample = filter.Pass(sample, SoundLayer::Filter::HighPass);
    }
}

void AddEcho(std::vector<float>& samples, size_t delay, float feedback) {
    for (size_t i = delay; i < samples.size(); ++i) {
        // Reads samples that already hold earlier echoes, so one pass makes the whole series: a
        // feedback of 0.5 gives 0.5, 0.25, 0.125 and so on. The delay must be at least one sample.
        samples[i] += samples[i - delay] * feedback;
    }
}

/// Until the last note, its echoes and the filters have died away.
float RingingSeconds(const Sound& sound) {
    constexpr float kSettling = 0.04f;
    float end = 0;
    for (const SoundLayer& layer : sound.layers) {
        for (const SoundNote& note : layer.notes) {
            end = std::max(end, layer.at + note.start + note.length);
        }
    }
    if (sound.echoFeedback > 0) {
        // With a feedback of 0.5, log(0.01) / log(0.5) is 6.6, so six delays are added.
        end += sound.echoDelay * std::floor(std::log(kFaintestEcho) / std::log(sound.echoFeedback));
    }
    return end + kSettling;
}

}  // namespace

float Sweep::At(float progress) const {
    // With three points, a progress of 0.75 gives position 1.5, halfway between the second and the
    // third.
    const float position = std::clamp(progress, 0.0f, 1.0f) * (hertz.size() - 1);
    const size_t index = static_cast<size_t>(position);
    if (index + 1 >= hertz.size()) {
        return hertz.back();
    }
    // Glides by equal ratios, which the ear hears as even: halfway from 400 to 100 Hz is 200, not
    // 250.
    return hertz[index] * std::pow(hertz[index + 1] / hertz[index], position - index);
}

float Sound::Seconds() const {
    // A loop is exactly as long as it says, since whatever rings past it is folded back.
    return loop ? *loop : RingingSeconds(*this);
}

Pcm Sound::Synthesise() const {
    std::vector<float> mix(ToSamples(RingingSeconds(*this)));
    // The generator starts from its default seed, which makes the result repeatable.
    std::minstd_rand random;
    for (const SoundLayer& layer : layers) {
        AddLayer(layer, random, mix);
    }
    RemoveRumble(mix);
    if (echoFeedback > 0) {
        AddEcho(mix, ToSamples(echoDelay), echoFeedback);
    }
    if (loop) {
        Mastering::FoldIntoLoop(mix, ToSamples(*loop));
    }
    Mastering::MatchLevel(mix, kLoudnessWindow, kLoudness + level);
    return Pcm::FromFloats(mix, kRate, 1);
}
