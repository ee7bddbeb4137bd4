/*
 * Turns a pointer's place along the track into a value while the handle keeps its hold: a press
 * records the grip, and ValueAt takes it off for that press and for later drags.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/reflect/Register.h"

REGISTER(Scrollbar, Slider);

namespace {

constexpr float kSmallestHandleShare = 0.1f;

}  // namespace

void Scrollbar::SetHandleShare(float share) {
    handleShare = std::clamp(share, kSmallestHandleShare, 1.0f);
    ShowValue();
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    // Set before the base call, which asks ValueAt for a value at once. A press off the handle
    // grips its middle.
    grip = ShareAlong(event.position) - HandleStart();
    if (grip < 0 || grip > handleShare) {
        grip = handleShare / 2;
    }
    Slider::OnPointerDown(event);
}

void Scrollbar::ShowValue() {
    const float start = HandleStart();
    const float end = start + handleShare;
    if (handle) {
        handle->SetAnchor(IsUpright() ? Anchor{{0, 1 - end}, {1, 1 - start}} : Anchor{{start, 0}, {end, 1}});
    }
}

float Scrollbar::ValueAt(Vec2 pixel) const {
    // With a handle of 0.2 gripped at 0.1, a pointer at 0.5 gives 0.4 / 0.8 = 0.5. A full handle
    // has no travel, and would divide by zero.
    return handleShare < 1 ? (ShareAlong(pixel) - grip) / (1 - handleShare) : 0;
}

float Scrollbar::ShareAlong(Vec2 pixel) const {
    const Vec2 shares = SharesAt(pixel);
    return IsUpright() ? 1 - shares.y : shares.x;
}
