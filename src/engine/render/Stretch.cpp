#include "engine/render/Stretch.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <tuple>
#include <utility>

#include "engine/render/Bands.h"

namespace {

constexpr int kWhole = 256;  // a weight of all of one pixel
constexpr int kChannels = 4;

/// Eight channels, and the same widened to sixteen bits, for the processor to mix at once.
using Channels = std::uint8_t __attribute__((vector_size(8)));
using WideChannels = std::uint16_t __attribute__((vector_size(16)));

/// Each channel of `one` mixed with the same of `other` as the graphics library's filter mixes them: a weight of
/// 256ths of the way from the one to the other, rounded to the nearest. `weightOf(channel)` gives the weights of eight
/// channels from that one on, or of one.
template <typename Weights>
void Mix(const std::uint8_t* one, const std::uint8_t* other, const Weights& weightOf, std::uint8_t* out,
         size_t channels) {
    size_t channel = 0;
    for (; channel + sizeof(Channels) <= channels; channel += sizeof(Channels)) {
        Channels first;
        Channels second;
        std::memcpy(&first, one + channel, sizeof(Channels));
        std::memcpy(&second, other + channel, sizeof(Channels));
        const WideChannels weight = weightOf.Wide(channel);
        const WideChannels whole = WideChannels{} + static_cast<std::uint16_t>(kWhole);
        const WideChannels half = WideChannels{} + static_cast<std::uint16_t>(kWhole / 2);
        const WideChannels mixed = (__builtin_convertvector(first, WideChannels) * (whole - weight) +
                                    __builtin_convertvector(second, WideChannels) * weight + half) >>
                                   8;
        const Channels narrowed = __builtin_convertvector(mixed, Channels);
        std::memcpy(out + channel, &narrowed, sizeof(Channels));
    }
    for (; channel < channels; channel++) {
        const int weight = weightOf.One(channel);
        out[channel] =
            static_cast<std::uint8_t>((one[channel] * (kWhole - weight) + other[channel] * weight + kWhole / 2) >> 8);
    }
}

/// One weight for every channel: between two rows.
struct SameWeight {
    std::uint16_t weight;

    WideChannels Wide(size_t) const { return WideChannels{} + weight; }
    int One(size_t) const { return weight; }
};

/// A weight for each channel: along a row, where each pixel mixes its own two.
struct WeightEach {
    const std::uint16_t* weights;

    WideChannels Wide(size_t channel) const {
        WideChannels wide;
        std::memcpy(&wide, weights + channel, sizeof(wide));
        return wide;
    }
    int One(size_t channel) const { return weights[channel]; }
};

std::uint32_t WithRedAndBlueSwapped(std::uint32_t pixel) {
    constexpr std::uint32_t kRedAndBlue = 0x00FF00FF;
    const std::uint32_t redAndBlue = pixel & kRedAndBlue;
    return (pixel & ~kRedAndBlue) | (redAndBlue >> 16) | ((redAndBlue << 16) & kRedAndBlue);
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
    std::vector<Tap> columns(static_cast<size_t>(width));
    std::vector<std::uint16_t> weights(channels);
    for (int x = 0; x < width; x++) {
        columns[x] = TapOf(within.left + x, static_cast<int>(from.x), static_cast<int>(to.x));
        std::fill_n(&weights[static_cast<size_t>(x) * kChannels], kChannels, columns[x].weight);
    }
    const int drawnWidth = drawn.area.right - drawn.area.left;
    // The filter mixes along each row first, then between the two rows round the middle of each pixel.
    const auto stretchBand = [&](int first, int end) {
        std::vector<std::uint32_t> firsts(static_cast<size_t>(width));
        std::vector<std::uint32_t> seconds(static_cast<size_t>(width));
        std::vector<std::uint32_t> swapped(static_cast<size_t>(drawnWidth));
        std::array<StretchedRow, 2> rows;
        for (StretchedRow& row : rows) {
            row.pixels.resize(static_cast<size_t>(width));
        }
        const auto stretchedRow = [&](int row) -> const std::uint8_t* {
            StretchedRow& kept = rows[row % 2];
            if (kept.row != row) {
                kept.row = row;
                const std::uint32_t* pixels = &drawn.pixels[static_cast<size_t>(row - drawn.area.bottom) * drawnWidth];
                // Each channel is mixed alone, so they may change places first.
                std::transform(pixels, pixels + drawnWidth, swapped.begin(), WithRedAndBlueSwapped);
                pixels = swapped.data();
                for (size_t x = 0; x < columns.size(); x++) {
                    firsts[x] = pixels[columns[x].first - drawn.area.left];
                    seconds[x] = pixels[columns[x].second - drawn.area.left];
                }
                Mix(reinterpret_cast<const std::uint8_t*>(firsts.data()),
                    reinterpret_cast<const std::uint8_t*>(seconds.data()), WeightEach{weights.data()},
                    reinterpret_cast<std::uint8_t*>(kept.pixels.data()), channels);
            }
            return reinterpret_cast<const std::uint8_t*>(kept.pixels.data());
        };
        for (int y = first; y < end; y++) {
            const Tap tap = TapOf(within.bottom + y, static_cast<int>(from.y), static_cast<int>(to.y));
            const std::uint8_t* lower = stretchedRow(tap.first);
            const std::uint8_t* upper = stretchedRow(tap.second);
            const size_t line = static_cast<size_t>(height - 1 - y);
            Mix(lower, upper, SameWeight{static_cast<std::uint16_t>(tap.weight)},
                reinterpret_cast<std::uint8_t*>(&stretched[line * width]), channels);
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
