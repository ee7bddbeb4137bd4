/*
 * Turns pointer events into a press count and a hover flag, and derives the picture from them and
 * the clock. Pointer handlers go through SetPose, which keeps the zoom reached so far as the start
 * of a new blend. Modify then reads that state when a canvas is walked and adds a tint and a zoom
 * to what the graphics inherit.
 */
#include "engine/ui/Button.h"

#include "engine/core/Time.h"
#include "engine/reflect/Register.h"

REGISTER(Button, Control, FIELDS(onClick, feedback));

namespace {

constexpr float kPressedZoom = 0.92f;
constexpr float kHoveredZoom = 1.03f;
constexpr float kZoomSeconds = 0.06f;
constexpr Color kPressedTint{0.88f, 0.86f, 0.94f, 1};
constexpr Color kDeadTint{0.62f, 0.6f, 0.72f, 1};

}  // namespace

void Button::OnPointerDown(const PointerEvent& /*event*/) {
    SetPose(pressCount + 1, isHovered);
}

void Button::OnPointerUp(const PointerEvent& /*event*/) {
    // An up can arrive after OnDisable has cleared the count, so it stops at zero.
    SetPose(std::max(pressCount - 1, 0), isHovered);
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    onClick.Invoke();
}

void Button::OnPointerEnter(const PointerEvent& /*event*/) {
    SetPose(pressCount, true);
}

void Button::OnPointerExit(const PointerEvent& /*event*/) {
    SetPose(pressCount, false);
}

void Button::Modify(CanvasState& state) const {
    if (!feedback) {
        return;
    }
    // This return also skips the zoom, so a dead button neither swells nor sinks.
    if (!interactable) {
        state.tint = state.tint * kDeadTint;
        return;
    }
    if (pressCount > 0) {
        state.tint = state.tint * kPressedTint;
    }
    state.ZoomAbout(Owner().TransformPoint(Vec3(Area().LocalRect().Center(), 0)), Zoom());
}

void Button::OnDisable() {
    pressCount = 0;
    isHovered = false;
    startZoom = 1;
}

float Button::Zoom() const {
    const float unpressed = isHovered ? kHoveredZoom : 1;
    return Lerp(startZoom, pressCount > 0 ? kPressedZoom : unpressed, (Time::RealNow() - startTime) / kZoomSeconds);
}

void Button::SetPose(int newPressCount, bool newIsHovered) {
    // Zoom() reads the fields set below, so it must run first. A change in the middle of a blend
    // then goes on from the size now shown instead of jumping.
    startZoom = Zoom();
    startTime = Time::RealNow();
    pressCount = newPressCount;
    isHovered = newIsHovered;
}
