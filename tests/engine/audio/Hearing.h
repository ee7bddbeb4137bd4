#pragma once

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/Audio.h"

/// The amplitude of one frequency in the left channel of a stereo mix.
inline float Strength(const std::vector<float>& mix, float hertz) {
    double along = 0;
    double across = 0;
    const size_t frames = mix.size() / 2;
    for (size_t i = 0; i < frames; ++i) {
        const double angle = 2 * std::numbers::pi * hertz * i / Audio::kListeningRate;
        along += mix[2 * i] * std::cos(angle);
        across += mix[2 * i] * std::sin(angle);
    }
    return static_cast<float>(2 * std::hypot(along, across) / frames);
}

/// The next tenth of a second of the real mix, once changes of volume have settled.
inline std::vector<float> Hear() {
    Audio::Listen(0.05f);
    return Audio::Listen(0.1f);
}

constexpr float kHeard = 0.05f;
constexpr float kUnheard = 0.003f;
