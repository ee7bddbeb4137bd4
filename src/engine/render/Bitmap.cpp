#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

Pixel Straightened(Pixel pixel) {
    if (pixel.a == 0 || pixel.a == 255) {
        return pixel;
    }
    const auto straight = [&](uint8_t channel) { return static_cast<uint8_t>(std::min(255, channel * 255 / pixel.a)); };
    return {straight(pixel.r), straight(pixel.g), straight(pixel.b), pixel.a};
}

}  // namespace

Rect Bitmap::Shown() const {
    glm::ivec2 from(width, height);
    glm::ivec2 to(0);
    for (int y = 0; y < height; y++) {
        for (int x = 0; x < width; x++) {
            if (At(x, y) != Pixel{}) {
                from = glm::min(from, glm::ivec2(x, y));
                to = glm::max(to, glm::ivec2(x + 1, y + 1));
            }
        }
    }
    if (from.x >= to.x) {
        return {};
    }
    const glm::ivec2 size(width, height);
    return {Vec2(glm::max(from - 1, glm::ivec2(0))) / Vec2(size), Vec2(glm::min(to + 1, size)) / Vec2(size)};
}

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
        const auto* row = static_cast<const Pixel*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch / 4;
        for (int x = 0; x < picture.width; x++) {
            const Pixel pixel = row[x];
            const auto premultiplied = [&](uint8_t channel) { return static_cast<uint8_t>(channel * pixel.a / 255); };
            picture.At(x, y) = {premultiplied(pixel.r), premultiplied(pixel.g), premultiplied(pixel.b), pixel.a};
        }
    }
    return picture;
}
