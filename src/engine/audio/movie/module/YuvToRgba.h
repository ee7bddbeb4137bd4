#pragma once

#include <cstdint>

#include "engine/render/Bitmap.h"

/// A picture as the video codec gives it: a plane of brightness and two of colour, eight bits a sample.
struct YuvPicture {
    int width = 0;
    int height = 0;
    const uint8_t* planes[3] = {};
    int strides[3] = {};   // bytes from one row of a plane to the next
    int colourShiftX = 1;  // each colour sample covers 2^shift brightness samples; 1 both ways for 4:2:0
    int colourShiftY = 1;
    bool bt709 = false;      // or BT.601
    bool fullRange = false;  // or 16-235 for brightness and 16-240 for colour
};

/// Into opaque pixels, each taking the nearest colour sample. The picture keeps its pixels' memory when its size
/// stays the same, as a movie's does.
void YuvToRgba(const YuvPicture& yuv, Bitmap& picture);
