/*
 * Measures finished samples and changes them in place. MatchLevel applies one gain drawn from both
 * Peak and Loudness, so the balance within a sound is kept.
 */
#include "engine/audio/synth/Mastering.h"

#include <algorithm>
#include <cmath>

float Mastering::Peak(std::span<const float> samples) {
    float peak = 0;
    for (float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

float Mastering::Loudness(std::span<const float> samples, size_t window) {
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // A running sum of squares: each sample enters here and leaves `window` samples later.
        energy += samples[i] * samples[i];
        if (i >= window) {
            energy -= samples[i - window] * samples[i - window];
        }
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / window));
}

void Mastering::MatchLevel(std::span<float> samples, size_t window, float decibels) {
    const float peak = Peak(samples);
    // Silence has no level to scale, and the gain would divide by zero.
    if (peak == 0) {
        return;
    }
    const float wanted = std::pow(10.0f, decibels / 20);
    const float gain = std::min(wanted / Loudness(samples, window), kCeiling / peak);
    for (float& sample : samples) {
        sample *= gain;
    }
}

void Mastering::FoldIntoLoop(std::vector<float>& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) {
        // With a length of 100, sample 250 lands on 50. `length` must not be zero.
        samples[i % length] += samples[i];
    }
    samples.resize(length);
}
