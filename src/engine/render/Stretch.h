#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

/// A part of a picture in memory, four bytes a pixel, its rows from the bottom up as the graphics library reads them.
struct PixelRows {
    std::span<const std::uint32_t> pixels;
    PixelRect area;  // where they lie in the picture, counted from its bottom left
};

/// The smaller picture of the quality governor's lower steps stretched over the window by the processor, as the
/// graphics library's filtered copy stretches it: each pixel mixes the four pixels round the point where its middle
/// falls, by weights of 256ths, so that the two pictures differ by at most a step of 255 here and there. A software
/// renderer draws that copy pixel by pixel through all of its drawing, at about twice what a layer costs; this reads
/// each row of the smaller picture once for the rows of the larger that lie over it.
class Stretch {
public:
    /// The pixels of the smaller picture, of the size `from`, that a stretch over a picture of the size `to` reads for
    /// those within `within` of it.
    static PixelRect Read(const PixelRect& within, Vec2 from, Vec2 to);

    /// Told, on the thread that stretches, of the rows of the rectangle stretched, counted from its bottom: from the
    /// first up to the end, each once, while later ones may still be stretched beside it.
    using Done = std::function<void(int first, int end)>;

    /// The pixels within `within` of a picture of the size `to` stretched from `drawn`, a part of a picture of the
    /// size `from` that holds at least what `Read` gives, as a picture in the window's order holds them: rows from the
    /// top down, red and blue swapped.
    static void Into(const PixelRows& drawn, Vec2 from, Vec2 to, const PixelRect& within,
                     std::vector<std::uint32_t>& stretched, const Done& done = {});

private:
    /// For each pixel along one side of the larger picture, the first of the two pixels of the smaller one that it
    /// mixes and the weight of the second, in 256ths.
    struct Tap {
        int first = 0;
        int second = 0;
        int weight = 0;
    };
    static Tap TapOf(int pixel, int from, int to);
};
