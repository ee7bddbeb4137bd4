#include "flow/teach/FingerBeside.h"

#include <algorithm>
#include <optional>

#include "engine/platform/Screen.h"
#include "engine/reflect/Register.h"
#include "engine/ui/RectTransform.h"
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

/// How far the hand reaches past the screen's left (below 0) or right (above 0) edge, in pixels.
float PastTheScreen(const Object& hand) {
    const std::optional<Rect> pixels = UiProbe::ScreenRect(hand);
    if (!pixels) {
        return 0;
    }
    return std::max(pixels->max.x - Screen::Size().x, 0.0f) - std::max(-pixels->min.x, 0.0f);
}

}  // namespace

void FingerBeside::Follow(Ref<Object> target, TeachFingerDic towards) {
    button = std::move(target);
    direction = towards;
    LateUpdate();
}

// The tap goes to the end of the button that the hand comes from, halfway up. Where the hand would leave the screen,
// the finger taps further in, on the button's edge above or below its label.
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
    Vec3 tap{PointsLeft(direction) ? rect.max.x - inset : rect.min.x + inset, rect.Center().y, 0};
    Owner().SetLocalPosition(tap);

    const float past = PastTheScreen(*Owner().Find("Pointer/Glove"));
    if (past != 0) {
        tap.x -= past * rect.Size().x / pixels->Size().x;
        tap.y = PointsUp(direction) ? rect.min.y + inset : rect.max.y - inset;
        Owner().SetLocalPosition(tap);
    }
}
