#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

/// A colour of eight bits a channel, premultiplied by its alpha.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory: premultiplied pixels, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(static_cast<size_t>(width) * height, fill) {}

    bool IsEmpty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    /// The smallest rectangle that holds every pixel that is not wholly transparent and a pixel round them, which a
    /// texture's filter reaches, in shares of the picture from its top left; of no size when there is none.
    Rect Shown() const;

    /// The widest and the tallest rectangles through the middle of the picture in which every pixel is wholly opaque,
    /// less a pixel at each side that a texture's filter would read past (not at the picture's own edges, whose pixels
    /// are repeated beyond them), in shares of the picture from its top left. Of no size when the middle is not opaque,
    /// and the second when it is the first.
    std::array<Rect, 2> Opaque() const;

    /// Half as wide and half as high; each pixel is the mean of four.
    Bitmap Halved() const;

    /// Throws when the file cannot be written.
    void SavePng(const std::string& path) const;

    /// Empty when the file cannot be read as a picture.
    static Bitmap LoadPng(const std::string& path);
};
