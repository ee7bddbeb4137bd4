/*
 * Advances a 64-bit state by a fixed step and scrambles a copy of it for each draw, then maps the
 * bits to a range. The functions in Random share one sequence, so an extra draw anywhere shifts
 * all later results.
 */
#include "engine/core/Random.h"

// The SplitMix64 generator.
std::uint64_t RandomSequence::Next() {
    state += 0x9E3779B97F4A7C15;
    std::uint64_t bits = state;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomSequence::Int(int from, int to) {
    // Taken in 64 bits, since the distance between two ints can overflow an int.
    const std::int64_t span = std::int64_t{to} - from;
    if (span == 0) {
        return from;
    }
    const auto steps = static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(std::abs(span)));
    // Reversed bounds count down: Int(5, 2) gives 5, 4 or 3.
    return static_cast<int>(span > 0 ? from + steps : from - steps);
}

float RandomSequence::Float(float from, float to) {
    constexpr int kBits = 24;
    // Dividing by the largest 24-bit value lets the share reach exactly 1, so both bounds can
    // occur.
    const double share = static_cast<double>(Next() >> (64 - kBits)) / ((1 << kBits) - 1);
    return static_cast<float>(from + (double{to} - from) * share);
}

namespace Random {
namespace {

RandomSequence sequence;

}  // namespace

void Seed(std::uint64_t seed) {
    sequence = RandomSequence(seed);
}

int Int(int from, int to) {
    return sequence.Int(from, to);
}

float Float(float from, float to) {
    return sequence.Float(from, to);
}

}  // namespace Random
