#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/gl/RenderTarget.h"

/// A picture drawn at less than the target's size, stretched over a picture of the target's size that is kept from
/// frame to frame and then copied to the target. A frame drawn in part stretches only what lies within reach of what it
/// redrew; kept in the window's order in software, the copy to the window is one of bytes. A screen at rest after a
/// fight, where the quality governor drew a smaller picture, then pays no stretch over all of the window each frame.
/// Kept in the window's order, the picture is stretched by the processor (`Stretch`), which gives what the graphics
/// library's filtered copy gives for a fraction of what a software renderer pays for that copy.
class KeptStretch {
public:
    /// Stretches `drawn` over `target` through the kept picture, which lies in `order`: all of it, or, while the kept
    /// picture holds the frame before stretched from a picture of this size, only where the rectangles of `drawn` that
    /// were redrawn reach.
    void Show(const RenderTarget& drawn, std::optional<std::span<const PixelRect>> redrawn, const RenderTarget& target,
              RenderTarget::Order order);

    /// The next frame is stretched whole.
    void Forget();

    /// The next frame is stretched whole into the kept picture: what was stretched last held something over the frame
    /// that the next picture will not hold, such as an overlay, and that redraws nothing where it was.
    void StretchWholeNext() { isOverlaid = true; }

    /// The pixels of a picture of the size `to` that a stretch from a picture of the size `from` changes where that
    /// picture changed within `changed`: each pixel whose filter reads a pixel of it.
    static PixelRect Reach(const PixelRect& changed, Vec2 from, Vec2 to);

private:
    /// Stretches `drawn` over the kept picture within the rectangle.
    void StretchWithin(const RenderTarget& drawn, const PixelRect& within);

    std::optional<RenderTarget> picture;
    Vec2 stretchedFrom{0};
    bool isOverlaid = false;          // what it holds is not only what was drawn
    std::vector<std::uint32_t> read;  // of `drawn`, kept from frame to frame with the room they took
    std::vector<std::uint32_t> stretched;
};
