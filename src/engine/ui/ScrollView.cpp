/*
 * Moves `content` along one axis by drag, wheel, scrollbar or leftover speed. All of them go
 * through an offset read back from the content's position, so no second copy has to be kept in
 * step. LateUpdate measures the speed during a drag, lets the content glide and spring back
 * afterwards, and then updates the scrollbar.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Scrollbar.h"

REGISTER(ScrollView, ClipArea, FIELDS(content, horizontal, scrollbar), CALLS(Offset, ScrollTo));

namespace {

constexpr float kOverdragShare = 0.35f;  // of the pointer's movement, beyond an end
constexpr float kWheelStep = 60;
constexpr float kRestingSpeed = 5;
constexpr float kRestingDistance = 0.1f;

// Rates of exponential decay, per real second.
constexpr float kFriction = 3;
constexpr float kSpring = 14;
constexpr float kSpeedMemory = 20;

}  // namespace

float ScrollView::Offset() const {
    const Rect inner = ContentRect();
    const Rect view = Area().LocalRect();
    // Zero with the content's left or top edge on the view's; it grows as the content moves left
    // or up.
    return horizontal ? view.min.x - inner.min.x : inner.max.y - view.max.y;
}

float ScrollView::Range() const {
    return std::max(LengthOf(ContentRect()) - LengthOf(Area().LocalRect()), 0.0f);
}

void ScrollView::ScrollTo(float offset) {
    speed = 0;
    MoveTo(Clamped(offset));
}

void ScrollView::OnDragReady(const PointerEvent& /*event*/) {
    speed = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    draggingPointer = event.pointerId;
    lastOffset = Offset();
    // Starts from where the pointer was a frame ago, so the OnDrag that follows at once covers
    // this frame's movement.
    dragOrigin = lastOffset - Along(LocalPoint(event.position - event.delta));
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (draggingPointer == event.pointerId) {
        const float wanted = dragOrigin + Along(LocalPoint(event.position));
        // With an end at 300 and 400 wanted, the content goes to 335; within the ends both values
        // are equal.
        MoveTo(Lerp(Clamped(wanted), wanted, kOverdragShare));
    }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (draggingPointer == event.pointerId) {
        draggingPointer.reset();
    }
}

void ScrollView::OnWheel(float notches) {
    ScrollTo(Offset() - notches * kWheelStep);
}

void ScrollView::OnLoaded(const Json& source) {
    ClipArea::OnLoaded(source);
    // ContentRect takes the content's local position and scale as lying in this object's space,
    // which holds only for a direct child.
    if (!content || content->Owner().Parent() != &Owner()) {
        source.Fail("a scroll view needs one of its children as \"content\"");
    }
}

void ScrollView::OnCreate() {
    if (scrollbar) {
        scrollbar->onValueChanged.AddListener(Guarded([this](float value) {
            // Without this, the SetValue in ShowOnScrollbar could come back as a ScrollTo, which
            // stops the glide.
            if (!isSettingScrollbar) {
                ScrollTo(value * Range());
            }
        }));
    }
}

void ScrollView::OnDisable() {
    draggingPointer.reset();
    speed = 0;
}

void ScrollView::LateUpdate() {
    const float seconds = Time::RealDelta();
    if (!draggingPointer) {
        Glide(seconds);
    } else if (seconds > 0) {
        const float offset = Offset();
        // Smoothed, so that one uneven frame does not decide the glide: after 0.05 seconds
        // exp(-1), about 37 percent, of the old speed is left.
        speed = Lerp((offset - lastOffset) / seconds, speed, std::exp(-kSpeedMemory * seconds));
        lastOffset = offset;
    }
    if (scrollbar) {
        ShowOnScrollbar();
    }
}

// Worked out from local values, so that it also holds while a panel pops in from no size at all.
Rect ScrollView::ContentRect() const {
    const Rect rect = content->LocalRect();
    const Vec2 position(content->Owner().LocalPosition());
    const Vec2 scale(content->Owner().LocalScale());
    return {position + rect.min * scale, position + rect.max * scale};
}

void ScrollView::MoveTo(float offset) {
    const float step = offset - Offset();
    if (step != 0) {
        content->SetAnchoredPosition(content->AnchoredPosition() + (horizontal ? Vec2(-step, 0) : Vec2(0, step)));
    }
}

void ScrollView::Glide(float seconds) {
    const float offset = Offset() + speed * seconds;
    const float inside = Clamped(offset);
    // Past an end the excess shrinks by exp(-14 * seconds): 10 becomes about 7.9 in a 60th of a
    // second.
    const float excess = (offset - inside) * std::exp(-kSpring * seconds);
    speed *= std::exp(-(excess == 0 ? kFriction : kSpring) * seconds);
    if (std::abs(speed) < kRestingSpeed) {
        speed = 0;
    }
    MoveTo(std::abs(excess) < kRestingDistance ? inside : inside + excess);
}

void ScrollView::ShowOnScrollbar() {
    const float range = Range();
    const bool isNeeded = range > kRestingDistance;
    scrollbar->Owner().SetActive(isNeeded);
    if (isNeeded) {
        isSettingScrollbar = true;
        // Content of 400 in a view of 100 has a range of 300 and so a handle share of 0.25.
        scrollbar->SetHandleShare(1 - range / LengthOf(ContentRect()));
        scrollbar->SetValue(Offset() / range);
        isSettingScrollbar = false;
    }
}
