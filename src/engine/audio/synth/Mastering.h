#pragma once

#include <cstddef>
#include <span>
#include <vector>

/// The last steps for effects and music alike: making loops and matching levels. Samples run from -1 to 1.
namespace Mastering {

/// No finished sound peaks above this.
constexpr float kCeiling = 0.89f;

/// Every tune is this loud over its loudest few seconds, in decibels below full scale: a little under the effects, so
/// that they can be heard through it, and low enough that a busy fight keeps its peaks clear of full scale.
constexpr float kMusicLoudness = -25;
constexpr int kMusicLoudnessSeconds = 3;

float Peak(std::span<const float> samples);
/// The root mean square of the loudest stretch of `window` samples.
float Loudness(std::span<const float> samples, size_t window);

/// Scales to that loudness, in decibels below full scale, or as near to it as the ceiling allows.
void MatchLevel(std::span<float> samples, size_t window, float decibels);

/// Cuts to `length`, and lets whatever rang on past it ring over the start, as it would the second time round.
void FoldIntoLoop(std::vector<float>& samples, size_t length);

}  // namespace Mastering
