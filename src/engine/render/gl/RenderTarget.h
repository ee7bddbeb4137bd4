#pragma once

#include <GLES3/gl3.h>

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

struct PixelRect;

/// Colour and depth pixels to draw into.
class RenderTarget {
public:
    /// Whether it keeps depths. One that only receives copies needs none; one whose depths are copied into the window
    /// keeps them as the window does, with room for a stencil beside them.
    enum class Depth { Kept, None, AsTheWindow };

    /// How its pixels lie: from the bottom row up, in red, green, blue and alpha, or as a software renderer keeps the
    /// window's, from the top row down in blue, green, red and alpha, so that copying it to the window copies its bytes
    /// as they are, where any other copy is drawn pixel by pixel. Whatever is drawn into it lands where it would in an
    /// upright one, only counted from the top.
    enum class Order { Upright, Window };

    /// More than one sample a pixel smooths edges; a target in the window's order has one.
    RenderTarget(int width, int height, int samples = 0, Depth depth = Depth::Kept, Order order = Order::Upright);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;
    ~RenderTarget();

    /// The window's own pixels.
    static RenderTarget OfWindow();

    /// Whether the graphics library can keep colours in the window's order.
    static bool CanKeepWindowOrder();

    Vec2 Size() const { return Vec2(width, height); }
    int Samples() const { return samples; }
    bool HasDepth() const { return depths != 0; }
    bool IsWindow() const { return framebuffer == 0; }
    bool IsUpsideDown() const { return upsideDown; }

    /// Makes it the one that is drawn into.
    void Bind() const;

    /// Fills it with the colour, and forgets all depth.
    void Clear(Color color) const;

    /// The same, only within the rectangle.
    void Clear(Color color, const PixelRect& within) const;

    /// Lets drawing reach only the rectangle, counted from the bottom left as in an upright target.
    void Scissor(const PixelRect& within) const;

    /// Stretches its picture over another target, upright or upside down as each is. One with several samples can only
    /// be copied at its own size.
    void CopyTo(const RenderTarget& other) const;

    /// Copies its picture and its depths into another target of its size, which must keep depths as it does. False, and
    /// nothing copied, where it does not.
    bool CopyTo(const RenderTarget& other, bool withDepths) const;

    /// Copies a rectangle of its picture into the same place of another target of its size, upright or upside down
    /// as each is: from a picture that lies as the window's into the window, a copy of bytes in software.
    void CopyTo(const RenderTarget& other, const PixelRect& within) const;

    /// The same with its depths, where both keep them alike. False, and nothing copied, where they do not.
    bool CopyTo(const RenderTarget& other, const PixelRect& within, bool withDepths) const;

    /// Stretches its picture over another target as `CopyTo` does, but changes only the pixels within the rectangle
    /// of the other, counted from the bottom left as in an upright target: to those, just what that copy gives them.
    void StretchTo(const RenderTarget& other, const PixelRect& within) const;

    /// Only for a target with one sample a pixel.
    Bitmap Read() const;

    /// The pixels within the rectangle, four bytes a pixel in red, green, blue and alpha, their rows from the bottom
    /// up. Only for an upright target with one sample a pixel.
    void Read(const PixelRect& within, std::vector<std::uint32_t>& pixels) const;

    /// Puts these pixels in place of those within the rectangle, counted from the bottom left: four bytes a pixel in
    /// blue, green, red and alpha, their rows from the top down. Only for a target in the window's order.
    void Write(const PixelRect& within, std::span<const std::uint32_t> pixels) const;

private:
    struct WindowPixels {};
    explicit RenderTarget(WindowPixels);

    /// A rectangle counted from the bottom left, as the rows of the graphics library lie in this target.
    PixelRect RowsOf(const PixelRect& within) const;
    /// Of the rows `from` of its pictures, colours, depths and stencil, into the rows `to` of the other's.
    bool CopyWithDepths(const RenderTarget& other, const PixelRect& from, const PixelRect& to) const;

    int width = 0;
    int height = 0;
    int samples = 0;
    bool upsideDown = false;
    GLuint framebuffer = 0;
    GLuint colors = 0;
    GLuint depths = 0;
    GLuint colorTexture = 0;  // in place of `colors`, for the window's order
};
