#include "flow/teach/FingerBeside.h"

#include <algorithm>
#include <optional>

#include "engine/platform/Screen.h"
#include "engine/reflect/Register.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiProbe.h"

REGISTER(FingerBeside, Component);

namespace {

constexpr float kTapInset = 12;  // from a button's edges to where the finger taps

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

/// The lesson's way up, with the hand at the end of the button that has more room beside the lines of its label, so
/// that the tap's ring lies beside them; a button without a label keeps the lesson's way.
TeachFingerDic FromTheRoomierEnd(const Object& button, const Rect& rect, TeachFingerDic direction) {
    const Ref<Object> label = button.Find("Label");
    const Ref<Text> text = label ? label->Get<Text>() : nullptr;
    const Ref<RectTransform> box = label ? label->Get<RectTransform>() : nullptr;
    if (!text || !box || text->text.empty()) {
        return direction;
    }
    const float middle = label->LocalPosition().x + box->LocalRect().Center().x;
    const float half = text->Layout().size.x * 0.5f;
    const bool tapsTheRightEnd = rect.max.x - (middle + half) > (middle - half) - rect.min.x;
    return tapsTheRightEnd == PointsLeft(direction) ? direction : Mirrored(direction);
}

}  // namespace

Vec3 FingerBeside::AnglesOf(TeachFingerDic direction) {
    constexpr float kHalfTurn = 180;
    return {PointsUp(direction) ? kHalfTurn : 0, PointsLeft(direction) ? 0 : kHalfTurn, 0};
}

void FingerBeside::Follow(Ref<Object> target, TeachFingerDic towards) {
    button = std::move(target);
    direction = towards;
    side = towards;
    if (const Ref<RectTransform> area = button ? button->Get<RectTransform>() : nullptr) {
        side = FromTheRoomierEnd(*button, area->LocalRect(), towards);
    }
    LateUpdate();
}

// The tap goes to the end of the button with more room beside its label, halfway up. Where the hand would leave the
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
    const float inset = std::min(std::min(rect.Size().x, rect.Size().y) / 4, kTapInset);
    Object& pointer = *Owner().Find("Pointer");
    const Object& hand = *pointer.Find("Glove");
    const auto tapFrom = [&](TeachFingerDic way) {
        pointer.SetLocalEulerAngles(AnglesOf(way));
        const Vec3 tap{PointsLeft(way) ? rect.max.x - inset : rect.min.x + inset, rect.Center().y, 0};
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
    tap.y = PointsUp(direction) ? rect.min.y + inset : rect.max.y - inset;
    Owner().SetLocalPosition(tap);
}
