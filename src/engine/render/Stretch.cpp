#include "engine/render/Stretch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <span>
#include <tuple>
#include <utility>

#include "engine/render/Bands.h"

namespace {

constexpr int kWhole = 256;  // a weight of all of one pixel
constexpr int kChannels = 4;

/// Eight channels, and the same widened to sixteen bits, for the processor to mix at once.
using Channels = std::uint8_t __attribute__((vector_size(8)));
using WideChannels = std::uint16_t __attribute__((vector_size(16)));

/// Sixteen channels, and the same widened to sixteen bits: four pixels of a row, mixed at once with the same of
/// another.
using RowChannels = std::uint8_t __attribute__((vector_size(16)));
using WideRowChannels = std::uint16_t __attribute__((vector_size(32)));

/// Each channel of `one` mixed with the same of `other` as the graphics library's filter mixes them: a weight of
/// 256ths of the way from the one to the other, rounded to the nearest.
void Mix(const std::uint8_t* one, const std::uint8_t* other, int weight, std::uint8_t* out, size_t channels) {
    const WideRowChannels second = WideRowChannels{} + static_cast<std::uint16_t>(weight);
    const WideRowChannels first = WideRowChannels{} + static_cast<std::uint16_t>(kWhole - weight);
    const WideRowChannels half = WideRowChannels{} + static_cast<std::uint16_t>(kWhole / 2);
    size_t channel = 0;
    for (; channel + sizeof(RowChannels) <= channels; channel += sizeof(RowChannels)) {
        RowChannels lower;
        RowChannels upper;
        std::memcpy(&lower, one + channel, sizeof(RowChannels));
        std::memcpy(&upper, other + channel, sizeof(RowChannels));
        const WideRowChannels mixed = (__builtin_convertvector(lower, WideRowChannels) * first +
                                       __builtin_convertvector(upper, WideRowChannels) * second + half) >>
                                      8;
        const RowChannels narrowed = __builtin_convertvector(mixed, RowChannels);
        std::memcpy(out + channel, &narrowed, sizeof(RowChannels));
    }
    for (; channel < channels; channel++) {
        out[channel] =
            static_cast<std::uint8_t>((one[channel] * (kWhole - weight) + other[channel] * weight + kWhole / 2) >> 8);
    }
}

/// Where a pixel of the larger picture reads a row of the smaller one: two neighbours side by side, from the first
/// of them, and the weights of each of their channels, those of the first and then those of the second.
struct Pair {
    int first = 0;
    WideChannels weights{};
};

/// Mixes the two pixels of each pair of a row as the graphics library's filter mixes them, each channel alone, into
/// a pixel with red and blue swapped.
void MixPairs(const std::uint32_t* row, std::span<const Pair> pairs, std::uint32_t* out) {
    using FourChannels = std::uint16_t __attribute__((vector_size(8)));
    using Pixel = std::uint8_t __attribute__((vector_size(4)));
    const WideChannels half = WideChannels{} + static_cast<std::uint16_t>(kWhole / 2);
    for (const Pair& pair : pairs) {
        Channels both;
        std::memcpy(&both, row + pair.first, sizeof(both));
        const WideChannels weighed = __builtin_convertvector(both, WideChannels) * pair.weights;
        const WideChannels mixed =
            (weighed + __builtin_shufflevector(weighed, weighed, 4, 5, 6, 7, 0, 1, 2, 3) + half) >> 8;
        const FourChannels swapped = __builtin_shufflevector(mixed, mixed, 2, 1, 0, 3);
        const Pixel pixel = __builtin_convertvector(swapped, Pixel);
        std::memcpy(out++, &pixel, sizeof(pixel));
    }
}

/// The fewest rows worth handing to another thread. Several bands to a thread, so that a thread that waits for a core
/// leaves its share to the others.
constexpr int kRowsABand = 64;
constexpr int kMostBands = 16;

/// A row of the smaller picture stretched along the larger one's row.
struct StretchedRow {
    int row = -1;  // of the smaller picture
    std::vector<std::uint32_t> pixels;
};

}  // namespace

Stretch::Tap Stretch::TapOf(int pixel, int from, int to) {
    // The middle of the pixel, in the smaller picture, measured from the middle of its first pixel.
    const double at = (pixel + 0.5) * from / to - 0.5;
    int first = static_cast<int>(std::floor(at));
    int weight = static_cast<int>(std::lround((at - first) * kWhole));
    if (weight == kWhole) {
        first++;
        weight = 0;
    }
    return {std::clamp(first, 0, from - 1), std::clamp(first + 1, 0, from - 1), weight};
}

PixelRect Stretch::Read(const PixelRect& within, Vec2 from, Vec2 to) {
    if (within.IsEmpty()) {
        return {};
    }
    const auto along = [](int first, int last, float from, float to) {
        const int size = static_cast<int>(from);
        return std::pair(TapOf(first, size, static_cast<int>(to)).first,
                         TapOf(last, size, static_cast<int>(to)).second + 1);
    };
    const auto [left, right] = along(within.left, within.right - 1, from.x, to.x);
    const auto [bottom, top] = along(within.bottom, within.top - 1, from.y, to.y);
    return {left, bottom, right, top};
}

void Stretch::Into(const PixelRows& drawn, Vec2 from, Vec2 to, const PixelRect& within,
                   std::vector<std::uint32_t>& stretched, const Done& done) {
    const int width = within.right - within.left;
    const int height = within.top - within.bottom;
    stretched.resize(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0));
    if (width <= 0 || height <= 0) {
        return;
    }
    const size_t channels = static_cast<size_t>(width) * kChannels;
    const int drawnWidth = drawn.area.right - drawn.area.left;
    // A row of one pixel is read as two alike.
    const int pairedWidth = std::max(drawnWidth, 2);
    std::vector<Pair> pairs(static_cast<size_t>(width));
    for (int x = 0; x < width; x++) {
        const Tap tap = TapOf(within.left + x, static_cast<int>(from.x), static_cast<int>(to.x));
        // A pixel at an edge reads its outermost neighbour alone: all of the first of a pair, or all of the second.
        const int first = std::min(tap.first - drawn.area.left, pairedWidth - 2);
        const bool isSecond = first != tap.first - drawn.area.left;
        const int weight = tap.first == tap.second ? (isSecond ? kWhole : 0) : tap.weight;
        const auto share = [](int weight) { return WideChannels{} + static_cast<std::uint16_t>(weight); };
        pairs[x] = {first, __builtin_shufflevector(share(kWhole - weight), share(weight), 0, 1, 2, 3, 8, 9, 10, 11)};
    }
    // The filter mixes along each row first, then between the two rows round the middle of each pixel.
    const auto stretchBand = [&](int first, int end) {
        std::array<StretchedRow, 2> rows;
        for (StretchedRow& row : rows) {
            row.pixels.resize(static_cast<size_t>(width));
        }
        const auto stretchedRow = [&](int row) -> const std::uint8_t* {
            StretchedRow& kept = rows[row % 2];
            if (kept.row != row) {
                kept.row = row;
                const std::uint32_t* pixels = &drawn.pixels[static_cast<size_t>(row - drawn.area.bottom) * drawnWidth];
                const std::array<std::uint32_t, 2> alike{pixels[0], pixels[0]};
                MixPairs(drawnWidth < 2 ? alike.data() : pixels, pairs, kept.pixels.data());
            }
            return reinterpret_cast<const std::uint8_t*>(kept.pixels.data());
        };
        for (int y = first; y < end; y++) {
            const Tap tap = TapOf(within.bottom + y, static_cast<int>(from.y), static_cast<int>(to.y));
            const std::uint8_t* lower = stretchedRow(tap.first);
            const std::uint8_t* upper = stretchedRow(tap.second);
            const size_t line = static_cast<size_t>(height - 1 - y);
            Mix(lower, upper, tap.weight, reinterpret_cast<std::uint8_t*>(&stretched[line * width]), channels);
        }
    };
    const int bands = std::clamp(height / kRowsABand, 1, kMostBands);
    const auto rowsOf = [&](int band) { return std::pair(height * band / bands, height * (band + 1) / bands); };
    const auto handOn = [&](int first, int end) {
        if (done) {
            done(first, end);
        }
    };
    if (bands == 1) {
        stretchBand(0, height);
        handOn(0, height);
        return;
    }
    static Bands helpers;
    helpers.Run(
        bands, [&](int band) { std::apply(stretchBand, rowsOf(band)); },
        [&](int band) { std::apply(handOn, rowsOf(band)); });
}
