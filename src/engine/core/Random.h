#pragma once

#include <cstdint>

#include "engine/core/List.h"
#include "engine/core/Math.h"

/// A seeded sequence of random numbers that is the same on every machine.
class RandomSequence {
public:
    explicit RandomSequence(std::uint64_t seed = 0) : state(seed) {}

    /// In [from, to); equal bounds give that bound.
    int Int(int from, int to);

    /// In [from, to]; the bounds may be reversed.
    float Float(float from = 0, float to = 1);

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The game's one sequence. What only changes the picture or the sound must use a RandomSequence of its own.
namespace Random {

void Seed(std::uint64_t seed);
int Int(int from, int to);
float Float(float from = 0, float to = 1);

/// Any one item; an empty list throws.
template <class T>
T Pick(const List<T>& items) {
    return items[Int(0, items.Count())];
}

}  // namespace Random
