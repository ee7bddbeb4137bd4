/*
 * Turns drag events into page actions by comparing the pointer's x with that of the previous
 * event. SetBeginDrag sets the starting x, SetDrag measures from it and moves it along, and
 * PointClick runs its own action.
 */
#include "framework/widgets/SlideEventTrigger.h"

#include "engine/platform/Input.h"
#include "engine/platform/Settings.h"
#include "engine/reflect/Register.h"

REGISTER(SlideEventTrigger, Component, CALLS(SetBeginDrag, SetDrag, PointClick));

namespace {

constexpr float kFlickPixels = 100;  // between two drag events

/// None unless exactly one finger is down.
std::optional<float> PointerX() {
    if (!Settings::touchInput) {
        return Input::MousePosition().x;
    }
    return Input::TouchCount() == 1 ? std::optional(Input::Touches()[0].position.x) : std::nullopt;
}

/// By value, since an action may set new ones.
void RunIfSet(SlideEventTrigger::Action action) {
    if (action) {
        action();
    }
}

}  // namespace

void SlideEventTrigger::setMoveAction(Action btnleft, Action btnright, Action btnclick) {
    BtnLeft = std::move(btnleft);
    BtnRight = std::move(btnright);
    BtnClick = std::move(btnclick);
}

void SlideEventTrigger::SetBeginDrag() {
    // Without a single finger down, the old x stays.
    LastMousePositionX = PointerX().value_or(LastMousePositionX);
}

void SlideEventTrigger::SetDrag() {
    const float x = PointerX().value_or(LastMousePositionX);
    // The exchange makes this the distance since the last event, not since the drag began: 300 to
    // 420 in one event gives 120 and runs BtnLeft, while the same way in steps of 20 runs nothing.
    const float moved = x - std::exchange(LastMousePositionX, x);
    if (moved >= kFlickPixels) {
        RunIfSet(BtnLeft);
    } else if (moved <= -kFlickPixels) {
        RunIfSet(BtnRight);
    }
}

void SlideEventTrigger::PointClick() {
    RunIfSet(BtnClick);
}
