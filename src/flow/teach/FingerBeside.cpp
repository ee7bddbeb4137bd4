#include "flow/teach/FingerBeside.h"

#include <algorithm>
#include <optional>

#include "engine/platform/Screen.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiProbe.h"

REGISTER(FingerBeside, Component);

namespace {

constexpr float kTapInset = 12;        // from a button's edges to where the finger taps, at most
constexpr float kLeastTapInset = 6;    // and at least, so that a tap in the middle of its ring lands on the button
constexpr float kWidestRing = 1.6f;    // the tap's ring swells to this scale, as the finger's template has it
constexpr float kRingGap = 4;          // between the ring at its widest and a button's words
constexpr float kSmallestRing = 0.5f;  // of the ring's own size, beside words that leave little room

bool PointsLeft(TeachFingerDic direction) {
    return direction == TeachFingerDic::F_LeftDown || direction == TeachFingerDic::F_LeftUp;
}

bool PointsUp(TeachFingerDic direction) {
    return direction == TeachFingerDic::F_LeftUp || direction == TeachFingerDic::F_RightUp;
}

/// The same way up, from the other side.
TeachFingerDic Mirrored(TeachFingerDic direction) {
    using enum TeachFingerDic;
    switch (direction) {
        case F_LeftDown:
            return F_RightDown;
        case F_RightDown:
            return F_LeftDown;
        case F_LeftUp:
            return F_RightUp;
        case F_RightUp:
            return F_LeftUp;
    }
    return direction;
}

/// The same side, the other way up.
TeachFingerDic Flipped(TeachFingerDic direction) {
    using enum TeachFingerDic;
    switch (direction) {
        case F_LeftDown:
            return F_LeftUp;
        case F_RightDown:
            return F_RightUp;
        case F_LeftUp:
            return F_LeftDown;
        case F_RightUp:
            return F_RightDown;
    }
    return direction;
}

bool IsOnTheScreen(const Object& hand) {
    const std::optional<Rect> pixels = UiProbe::ScreenRect(hand);
    const Vec2 screen = Screen::Size();
    return !pixels ||
           (pixels->min.x >= 0 && pixels->min.y >= 0 && pixels->max.x <= screen.x && pixels->max.y <= screen.y);
}

/// How far the hand reaches past the screen's left (below 0) or right (above 0) edge, in pixels.
float PastTheScreen(const Object& hand) {
    const std::optional<Rect> pixels = UiProbe::ScreenRect(hand);
    if (!pixels) {
        return 0;
    }
    return std::max(pixels->max.x - Screen::Size().x, 0.0f) - std::max(-pixels->min.x, 0.0f);
}

/// Where something begins and ends across a button, in the button's units from its centre.
struct Extent {
    float from = kMaxFloat;
    float to = -kMaxFloat;

    bool IsEmpty() const { return from > to; }
    void Add(float start, float end) {
        from = std::min(from, start);
        to = std::max(to, end);
    }
};

/// A button's words and its icons.
struct Span {
    Extent words;
    Extent icons;
};

/// Adds the lines of every shown text below `object`, and every shown icon, to the span; the finger is left out.
void AddContent(const Object& object, const Object& finger, float centre, float unitsPerPixel, Span& span) {
    for (const Ref<Object>& child : object.Children()) {
        if (!child->IsShown() || child.Pointer() == &finger) {
            continue;
        }
        const std::optional<Rect> pixels = UiProbe::ScreenRect(*child);
        const Ref<Text> text = child->Get<Text>();
        const Ref<RectTransform> box = child->Get<RectTransform>();
        if (pixels && text && box && !text->text.empty() && box->Width() > 0) {
            const float half = text->Layout().size.x * 0.5f * pixels->Size().x / box->Width();
            const float middle = pixels->Center().x;
            span.words.Add((middle - half - centre) * unitsPerPixel, (middle + half - centre) * unitsPerPixel);
        } else if (const Ref<Image> icon = child->Get<Image>(); pixels && icon && icon->sprite) {
            span.icons.Add((pixels->min.x - centre) * unitsPerPixel, (pixels->max.x - centre) * unitsPerPixel);
        }
        AddContent(*child, finger, centre, unitsPerPixel, span);
    }
}

/// The room between each end of a button, `half` its width from its centre, and the nearest of `extent`.
std::pair<float, float> RoomBeside(const Extent& extent, float half) {
    if (extent.IsEmpty()) {
        return {kMaxFloat, kMaxFloat};
    }
    return {extent.from + half, half - extent.to};
}

/// How far inside a button's edges the finger taps, at most.
float TapInset(const Rect& rect) {
    return std::min(std::min(rect.Size().x, rect.Size().y) / 4, kTapInset);
}

/// How far inside a button's edges the finger taps, at least.
float LeastTapInset(const Rect& rect) {
    return std::min(TapInset(rect), kLeastTapInset);
}

/// How much of a button a ring covers that reaches `reach` in from its edge: a word hidden counts as three icons.
float Covered(float reach, float roomBesideWords, float roomBesideIcons) {
    constexpr float kWordWeight = 3;
    return std::max(reach - roomBesideIcons, 0.0f) + kWordWeight * std::max(reach - roomBesideWords, 0.0f);
}

}  // namespace

// The ring of the tap, at its widest, covers as little as it can of the button's words, and then of its icons; it
// taps as far in as it may without covering more, and just inside the edge where it cannot help it. Where the end
// that it taps leaves too little room beside the words for the ring at its widest, the ring is drawn smaller, so that
// it keeps clear of them.
void FingerBeside::ChooseEnds(const Rect& rect) {
    SetRingScale(1);
    const std::optional<Rect> pixels = UiProbe::ScreenRect(*button);
    const Ref<RectTransform> ring = Owner().Find("Light")->Get<RectTransform>();
    float reach = ring ? ring->Width() * 0.5f * kWidestRing : 0;
    const float half = rect.Size().x * 0.5f;
    Span span;
    AddContent(*button, Owner(), pixels->Center().x, rect.Size().x / pixels->Size().x, span);
    const auto [leftOfWords, rightOfWords] = RoomBeside(span.words, half);
    const auto [leftOfIcons, rightOfIcons] = RoomBeside(span.icons, half);
    if (!span.words.IsEmpty()) {
        const float onTheLeft = Covered(reach, leftOfWords, leftOfIcons);
        const float onTheRight = Covered(reach, rightOfWords, rightOfIcons);
        const bool tapsTheRightEnd = onTheLeft != onTheRight ? onTheRight < onTheLeft : rightOfWords > leftOfWords;
        side = tapsTheRightEnd == PointsLeft(direction) ? direction : Mirrored(direction);
        const float room = (tapsTheRightEnd ? rightOfWords : leftOfWords) - kRingGap - LeastTapInset(rect);
        if (reach > room && reach > 0) {
            const float scale = std::max(room / reach, kSmallestRing);
            SetRingScale(scale);
            reach *= scale;
        }
    }
    insets[0] = std::clamp(leftOfWords - kRingGap - reach, LeastTapInset(rect), TapInset(rect));
    insets[1] = std::clamp(rightOfWords - kRingGap - reach, LeastTapInset(rect), TapInset(rect));
}

void FingerBeside::SetRingScale(float scale) {
    const Ref<RectTransform> ring = Owner().Find("Light")->Get<RectTransform>();
    if (!ring) {
        return;
    }
    if (ringSize.x <= 0) {
        ringSize = ring->Size();
    }
    ring->SetSize(ringSize * scale);
}

void FingerBeside::Stop() {
    button = {};
    SetRingScale(1);
}

Vec3 FingerBeside::AnglesOf(TeachFingerDic direction) {
    constexpr float kHalfTurn = 180;
    return {PointsUp(direction) ? kHalfTurn : 0, PointsLeft(direction) ? 0 : kHalfTurn, 0};
}

void FingerBeside::Follow(Ref<Object> target, TeachFingerDic towards) {
    button = std::move(target);
    direction = towards;
    side = towards;
    hasChosenEnd = false;
    LateUpdate();
}

// The tap goes to the end of the button chosen beside its words and icons, halfway up. Where the hand would leave the
// screen, it comes from the other side and taps the other end, or else from the other side above or below; where it
// would leave the screen every way, the finger taps further in, on the button's edge above or below its label.
void FingerBeside::LateUpdate() {
    if (!button || Owner().Parent() != button.Pointer()) {
        return;
    }
    const Ref<RectTransform> area = button->Get<RectTransform>();
    const std::optional<Rect> pixels = UiProbe::ScreenRect(*button);
    if (!area || !pixels || pixels->Size().x <= 0) {
        return;
    }
    const Rect rect = area->LocalRect();
    if (!hasChosenEnd) {
        // Measured once the button has a size on the screen, which it may lack as its screen begins to grow in.
        ChooseEnds(rect);
        hasChosenEnd = true;
    }
    Object& pointer = *Owner().Find("Pointer");
    const Object& hand = *pointer.Find("Glove");
    const auto tapFrom = [&](TeachFingerDic way) {
        pointer.SetLocalEulerAngles(AnglesOf(way));
        const Vec3 tap{PointsLeft(way) ? rect.max.x - insets[1] : rect.min.x + insets[0], rect.Center().y, 0};
        Owner().SetLocalPosition(tap);
        return tap;
    };
    // The hand bobs as it taps; it keeps to the side it is on while it stays on the screen there, so that it does not
    // change sides at each bob.
    for (const TeachFingerDic from : {side, Mirrored(side), Flipped(side), Flipped(Mirrored(side))}) {
        tapFrom(from);
        if (IsOnTheScreen(hand)) {
            side = from;
            return;
        }
    }
    Vec3 tap = tapFrom(direction);
    tap.x -= PastTheScreen(hand) * rect.Size().x / pixels->Size().x;
    const float inset = TapInset(rect);
    tap.y = PointsUp(direction) ? rect.min.y + inset : rect.max.y - inset;
    Owner().SetLocalPosition(tap);
}
