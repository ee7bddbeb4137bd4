#pragma once

#include <optional>
#include <vector>

#include "engine/audio/Pcm.h"

class Json;

/// A frequency that glides through evenly spaced points in the course of a note.
struct Sweep {
    std::vector<float> hertz;

    /// `progress` runs from 0 to 1.
    float At(float progress) const;
};

/// A regular swing of pitch (depth in semitones) or of volume (depth from 0 to 1).
struct Wobble {
    float rate = 0;
    float depth = 0;
};

/// The two resonances of the mouth that make a vowel, in hertz.
struct Vowel {
    float low = 0;
    float high = 0;
};

/// One stroke of a layer: a note of a tune, one of several repeats, or a spoken syllable.
struct SoundNote {
    float start = 0;  // seconds into the layer
    float length = 0;
    float semitones = 0;  // above the layer's pitch
    float bend = 0;       // semitones gained by the end
    Vowel firstVowel = {};
    Vowel lastVowel = {};
    float hiss = 0;  // seconds of consonant at the start
};

/// One oscillator with its envelope and filter. The fields are explained in docs/content/sounds.md.
struct SoundLayer {
    enum class Wave { Sine, Triangle, Square, Saw, Noise, Voice };
    enum class Filter { None, LowPass, BandPass, HighPass };

    Wave wave = Wave::Sine;
    Sweep pitch;
    std::vector<SoundNote> notes;
    float at = 0;
    float gain = 1;

    float attack = 0.002f;
    float hold = 0;
    float fade = 2;
    /// Sounds all through a loop, with its two ends faded across each other.
    bool isSteady = false;

    Wobble vibrato;
    Wobble tremolo;
    float ringRatio = 0;
    float ringDepth = 0;
    float drive = 0;

    Filter filter = Filter::None;
    Sweep cutoff;
    float resonance = 0.7f;
};

/// The recipe of a sound effect, as written in content/sounds/.
struct Sound {
    static constexpr int kRate = 32000;
    /// The loudness of an effect whose `level` is 0, in decibels, over its loudest `kLoudnessWindow` samples. It leaves
    /// room for a pile of explosions over the music.
    static constexpr float kLoudness = -18;
    static constexpr int kLoudnessWindow = kRate / 10;
    /// Seconds by which the ends of a steady layer overlap.
    static constexpr float kLoopOverlap = 0.05f;

    std::vector<SoundLayer> layers;
    float level = 0;
    std::optional<float> loop;
    float echoDelay = 0;
    float echoFeedback = 0;

    static Sound FromJson(const Json& json);

    /// Known without synthesising.
    float Seconds() const;
    /// Gives the same samples every time.
    Pcm Synthesise() const;
};
