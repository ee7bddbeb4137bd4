/*
 * Converts planar YUV to RGBA in integer arithmetic. The matrix is worked out once per picture in
 * 16.16 fixed point, then each pixel combines its brightness with the colour sample that covers
 * it, and Channel rounds the sums back to bytes.
 */
#include "engine/audio/movie/module/YuvToRgba.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr int kOne = 1 << 16;  // the fixed point of the coefficients

/// How much brightness and each colour difference adds to red, green and blue.
struct Matrix {
    int luma;
    int redFromV;
    // Both green shares are stored as positive numbers and subtracted when used.
    int greenFromU;
    int greenFromV;
    int blueFromU;
    int lumaOffset;
};

/// From the weights of red and blue in brightness that the standard gives.
Matrix MatrixFor(double redWeight, double blueWeight, bool fullRange) {
    const double greenWeight = 1 - redWeight - blueWeight;
    // Limited range has 219 steps of brightness to stretch over 255: white at 235 becomes (235 -
    // 16) * 255 / 219 = 255.
    const double luma = fullRange ? 1 : 255.0 / 219;
    const double colour = fullRange ? 1 : 255.0 / 224;
    const auto fixed = [](double value) { return static_cast<int>(value * kOne + 0.5); };
    return Matrix{
        .luma = fixed(luma),
        .redFromV = fixed(colour * 2 * (1 - redWeight)),
        .greenFromU = fixed(colour * 2 * blueWeight * (1 - blueWeight) / greenWeight),
        .greenFromV = fixed(colour * 2 * redWeight * (1 - redWeight) / greenWeight),
        .blueFromU = fixed(colour * 2 * (1 - blueWeight)),
        .lumaOffset = fullRange ? 0 : 16,
    };
}

uint8_t Channel(int fixedValue) {
    // Adding half before the shift rounds to nearest. The clamp must come before the narrowing, or
    // a sum of 260 would wrap to 4.
    return static_cast<uint8_t>(std::clamp((fixedValue + kOne / 2) >> 16, 0, 255));
}

}  // namespace

void YuvToRgba(const YuvPicture& yuv, Bitmap& picture) {
    const Matrix matrix = yuv.bt709 ? MatrixFor(0.2126, 0.0722, yuv.fullRange) : MatrixFor(0.299, 0.114, yuv.fullRange);
    if (picture.width != yuv.width || picture.height != yuv.height) {
        picture = Bitmap(yuv.width, yuv.height);
    }
    for (int y = 0; y < yuv.height; ++y) {
        const uint8_t* lumaRow = yuv.planes[0] + static_cast<std::ptrdiff_t>(y) * yuv.strides[0];
        // With a shift of 1, rows 4 and 5 both read colour row 2.
        const std::ptrdiff_t colourY = y >> yuv.colourShiftY;
        const uint8_t* uRow = yuv.planes[1] + colourY * yuv.strides[1];
        const uint8_t* vRow = yuv.planes[2] + colourY * yuv.strides[2];
        Pixel* out = &picture.At(0, y);
        for (int x = 0; x < yuv.width; ++x) {
            const int luma = (lumaRow[x] - matrix.lumaOffset) * matrix.luma;
            // Colour differences are stored around 128, which stands for grey and adds nothing
            // here.
            const int u = uRow[x >> yuv.colourShiftX] - 128;
            const int v = vRow[x >> yuv.colourShiftX] - 128;
            out[x] = Pixel{.r = Channel(luma + matrix.redFromV * v),
                           .g = Channel(luma - matrix.greenFromU * u - matrix.greenFromV * v),
                           .b = Channel(luma + matrix.blueFromU * u),
                           .a = 255};
        }
    }
}
