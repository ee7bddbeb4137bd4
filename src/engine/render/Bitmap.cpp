/*
 * Measures, shrinks, saves and loads pictures whose colours are premultiplied by alpha. Files hold
 * straight alpha, so saving divides it out and loading multiplies it in. The searches for what
 * shows and what is opaque count in whole pixels with exclusive far ends, allow a pixel for the
 * texture filter, and turn into shares of the picture last.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

Pixel Straightened(Pixel pixel) {
    // Alpha 0 would divide by zero, and 255 changes nothing. Otherwise a stored 64 at alpha 128
    // becomes 64 * 255 / 128 = 127; the cap below holds a channel that exceeds its alpha.
    if (pixel.a == 0 || pixel.a == 255) {
        return pixel;
    }
    const auto straight = [&](uint8_t channel) { return static_cast<uint8_t>(std::min(255, channel * 255 / pixel.a)); };
    return {straight(pixel.r), straight(pixel.g), straight(pixel.b), pixel.a};
}

/// The opaque pixels [from, to) that hold the whole opaque run through the middle along `along` (0: its row, 1: its
/// column) and reach the other way for as long as all of that run stays opaque. Empty when the middle is not opaque.
std::pair<glm::ivec2, glm::ivec2> OpaqueThroughMiddle(const Bitmap& picture, int along) {
    const glm::ivec2 middle(picture.width / 2, picture.height / 2);
    const auto isOpaque = [&](glm::ivec2 at) { return picture.At(at.x, at.y).a == 255; };
    // Emptiness is tested first, since an empty picture has no middle pixel to read.
    if (picture.IsEmpty() || !isOpaque(middle)) {
        return {};
    }
    const int across = 1 - along;
    const glm::ivec2 size(picture.width, picture.height);
    const auto onMiddleLine = [&](int position) {
        glm::ivec2 at = middle;
        at[along] = position;
        return at;
    };
    glm::ivec2 from = middle;
    glm::ivec2 to = middle + 1;
    while (from[along] > 0 && isOpaque(onMiddleLine(from[along] - 1))) {
        from[along]--;
    }
    while (to[along] < size[along] && isOpaque(onMiddleLine(to[along]))) {
        to[along]++;
    }
    // A further line is taken only if it is opaque along the whole run, so widening never shortens
    // the run found first.
    const auto runIsOpaque = [&](int line) {
        glm::ivec2 at;
        at[across] = line;
        for (at[along] = from[along]; at[along] < to[along]; at[along]++) {
            if (!isOpaque(at)) {
                return false;
            }
        }
        return true;
    };
    while (from[across] > 0 && runIsOpaque(from[across] - 1)) {
        from[across]--;
    }
    while (to[across] < size[across] && runIsOpaque(to[across])) {
        to[across]++;
    }
    return {from, to};
}

}  // namespace

std::array<Rect, 2> Bitmap::Opaque() const {
    std::array<Rect, 2> opaque{};
    const glm::ivec2 size(width, height);
    for (int along = 0; along < 2; along++) {
        auto [from, to] = OpaqueThroughMiddle(*this, along);
        // The other way would find the same.
        const bool isWhole = from == glm::ivec2(0) && to == size;
        // Where a side lies inside the picture, the filter reads the pixel beyond it too.
        from += glm::ivec2(glm::greaterThan(from, glm::ivec2(0)));
        // In a picture 10 wide, [0, 6) becomes [0, 5): the left side is the picture's own edge and
        // stays. A lone pixel [4, 5) becomes [5, 4) and is dropped by the test below.
        to -= glm::ivec2(glm::lessThan(to, size));
        if (glm::all(glm::lessThan(from, to))) {
            opaque[along] = {Vec2(from) / Vec2(size), Vec2(to) / Vec2(size)};
        }
        if (isWhole) {
            return opaque;
        }
    }
    if (opaque[1].min == opaque[0].min && opaque[1].max == opaque[0].max) {
        opaque[1] = {};
    }
    return opaque;
}

Rect Bitmap::Shown() const {
    const auto isShown = [](const Pixel& pixel) { return pixel != Pixel{}; };
    // The bounds start inside out, so the first row with a shown pixel sets them, and a picture
    // without one is still inside out at the end.
    glm::ivec2 from(width, height);
    glm::ivec2 to(0);
    for (int y = 0; y < height; y++) {
        // Only from each end of the row to its first pixel shown.
        const auto row = pixels.begin() + static_cast<ptrdiff_t>(y) * width;
        const auto first = std::find_if(row, row + width, isShown);
        if (first == row + width) {
            continue;
        }
        // The backward search stops at `first` at the latest, which is shown, so base() is one
        // past the last shown pixel.
        const auto last =
            std::find_if(std::make_reverse_iterator(row + width), std::make_reverse_iterator(first), isShown);
        from = glm::min(from, glm::ivec2(first - row, y));
        to = glm::max(to, glm::ivec2(last.base() - row, y + 1));
    }
    if (from.x >= to.x) {
        return {};
    }
    const glm::ivec2 size(width, height);
    // With pixels 2 to 4 shown in a width of 8, [2, 5) widens to [1, 6), which gives the shares
    // 0.125 to 0.75.
    return {Vec2(glm::max(from - 1, glm::ivec2(0))) / Vec2(size), Vec2(glm::min(to + 1, size)) / Vec2(size)};
}

// An odd last row or column is left out: a width of 5 gives 2. Since the colours are
// premultiplied, transparent pixels do not tint the mean, and adding 2 before dividing by 4 rounds
// to the nearest.
Bitmap Bitmap::Halved() const {
    Bitmap half(width / 2, height / 2);
    for (int y = 0; y < half.height; y++) {
        for (int x = 0; x < half.width; x++) {
            const Pixel* top = &At(2 * x, 2 * y);
            const Pixel* bottom = top + width;
            const auto mean = [&](uint8_t Pixel::*channel) {
                const int sum = top[0].*channel + top[1].*channel + bottom[0].*channel + bottom[1].*channel;
                return static_cast<uint8_t>((sum + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}

void Bitmap::SavePng(const std::string& path) const {
    std::vector<Pixel> straight(pixels.size());
    std::ranges::transform(pixels, straight.begin(), Straightened);
    // The surface borrows the memory of `straight`, which is declared first and so outlives it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw std::runtime_error("cannot write the picture " + path + ": " + SDL_GetError());
    }
}

Bitmap Bitmap::LoadPng(const std::string& path) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(path.c_str()), SDL_FreeSurface);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
    if (!surface) {
        return {};
    }
    Bitmap picture(surface->w, surface->h);
    for (int y = 0; y < picture.height; y++) {
        // The pitch is the length of a row in bytes and may include padding, so rows are found by
        // it and not by the width.
        const auto* row = static_cast<const Pixel*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch / 4;
        for (int x = 0; x < picture.width; x++) {
            const Pixel pixel = row[x];
            // Rounds down: 200 at alpha 128 becomes 25600 / 255 = 100.
            const auto premultiplied = [&](uint8_t channel) { return static_cast<uint8_t>(channel * pixel.a / 255); };
            picture.At(x, y) = {premultiplied(pixel.r), premultiplied(pixel.g), premultiplied(pixel.b), pixel.a};
        }
    }
    return picture;
}
