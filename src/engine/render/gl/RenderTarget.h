#pragma once

#include <GLES3/gl3.h>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

struct PixelRect;

/// Colour and depth pixels to draw into.
class RenderTarget {
public:
    /// Whether it keeps depths. One that only receives copies needs none.
    enum class Depth { Kept, None };

    /// More than one sample a pixel smooths edges.
    RenderTarget(int width, int height, int samples = 0, Depth depth = Depth::Kept);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    /// The window's own pixels.
    static RenderTarget OfWindow();

    Vec2 Size() const { return Vec2(width, height); }
    int Samples() const { return samples; }
    bool HasDepth() const { return depths != 0; }

    /// Makes it the one that is drawn into.
    void Bind() const;

    /// Fills it with the colour, and forgets all depth.
    void Clear(Color color) const;

    /// The same, only within the rectangle.
    void Clear(Color color, const PixelRect& within) const;

    /// Stretches its picture over another target. One with several samples can only be copied at its own size.
    void CopyTo(const RenderTarget& other) const;

    /// Only for a target with one sample a pixel.
    Bitmap Read() const;

private:
    struct WindowPixels {};
    explicit RenderTarget(WindowPixels);

    int width = 0;
    int height = 0;
    int samples = 0;
    GLuint framebuffer = 0;
    GLuint colors = 0;
    GLuint depths = 0;
};
