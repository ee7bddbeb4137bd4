#include "engine/render/KeptStretch.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Stretch.h"

namespace {

/// The pixels of a row of `to` that read the pixels from `first` up to `last` of a row of `from` stretched over it: a
/// pixel reads the two neighbours of the point where its middle falls, so one more on each side, widened to whole
/// pixels.
std::pair<int, int> ReachAlong(int first, int last, float from, float to) {
    const double scale = static_cast<double>(to) / from;
    const auto lowest = static_cast<int>(std::floor((first - 1) * scale));
    const auto highest = static_cast<int>(std::ceil((last + 1) * scale));
    return {std::max(lowest, 0), std::min(highest, static_cast<int>(to))};
}

}  // namespace

void KeptStretch::Show(const RenderTarget& drawn, std::optional<std::span<const PixelRect>> redrawn,
                       const RenderTarget& target, RenderTarget::Order order) {
    const bool isKept = picture && stretchedFrom == drawn.Size() && picture->Size() == target.Size() &&
                        picture->IsUpsideDown() == (order == RenderTarget::Order::Window);
    if (!isKept) {
        picture.emplace(static_cast<int>(target.Size().x), static_cast<int>(target.Size().y), 0,
                        RenderTarget::Depth::None, order);
    }
    const bool wasOverlaid = std::exchange(isOverlaid, false);
    if (!isKept || !redrawn || wasOverlaid) {
        StretchWithin(drawn, {0, 0, static_cast<int>(target.Size().x), static_cast<int>(target.Size().y)});
    } else {
        for (const PixelRect& rect : *redrawn) {
            StretchWithin(drawn, Reach(rect, drawn.Size(), target.Size()));
        }
    }
    stretchedFrom = drawn.Size();
    picture->CopyTo(target);
}

void KeptStretch::StretchWithin(const RenderTarget& drawn, const PixelRect& within) {
    // The processor writes only into a picture of colours of its own, which one in the window's order is.
    if (!picture->IsUpsideDown() || drawn.IsUpsideDown() || drawn.Samples() > 0) {
        drawn.StretchTo(*picture, within);
        return;
    }
    const PixelRect reads = Stretch::Read(within, drawn.Size(), picture->Size());
    drawn.Read(reads, read);
    // Each band of rows goes into the picture as soon as it is stretched, while the next are stretched beside it.
    const int width = within.right - within.left;
    const int height = within.top - within.bottom;
    Stretch::Into({read, reads}, drawn.Size(), picture->Size(), within, stretched, [&](int first, int end) {
        const std::span<const std::uint32_t> rows(&stretched[static_cast<size_t>(height - end) * width],
                                                  static_cast<size_t>(end - first) * width);
        picture->Write({within.left, within.bottom + first, within.right, within.bottom + end}, rows);
    });
}

void KeptStretch::Forget() {
    picture.reset();
    stretchedFrom = Vec2(0);
    isOverlaid = false;
}

PixelRect KeptStretch::Reach(const PixelRect& changed, Vec2 from, Vec2 to) {
    if (changed.IsEmpty()) {
        return {};
    }
    const auto [left, right] = ReachAlong(changed.left, changed.right, from.x, to.x);
    const auto [bottom, top] = ReachAlong(changed.bottom, changed.top, from.y, to.y);
    return {left, bottom, right, top};
}
