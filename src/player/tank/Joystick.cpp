/*
 * Turns a drag into the position of a knob, whose side IsRight reports. The pointer events store
 * the position and whether the stick is held; Update then moves the knob and lights the arrow on
 * its side. Letting go centres the knob again. The tutorial hears of the start and end of a hold,
 * except while a scene is starting.
 */
#include "player/tank/Joystick.h"

#include "engine/platform/Screen.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "flow/teach/PanelTeach.h"
#include "hud/GamePanel.h"
#include "world/camera/CameraMgr.h"

REGISTER(Joystick, Component, FIELDS(joystickCenter, joystickBackground, joystickRect, leftFlag, rightFlag),
         STATE(isClick));

namespace {

bool IsTutorialAllowed() {
    return !CameraMgr::self || !CameraMgr::self->isSceneStart;
}

void TellMoveLesson(bool isHeld) {
    if (IsTutorialAllowed() && PanelTeach::self) {
        PanelTeach::self->SetPointTeachBtn(isHeld, TeachEnum::Teach_Move);
    }
}

void Light(const Object& arrow, bool isLit) {
    // Child 0 is the plain picture and child 1 the lit one, which is why OnLoaded demands two
    // children.
    arrow.Child(0)->SetActive(!isLit);
    arrow.Child(1)->SetActive(isLit);
}

}  // namespace

void Joystick::OnLoaded(const Json& source) {
    if (!joystickCenter || !joystickBackground || !joystickRect) {
        source.Fail("a stick needs joystickCenter, joystickBackground and joystickRect");
    }
    for (const Ref<Object>& arrow : {leftFlag, rightFlag}) {
        if (!arrow || arrow->ChildCount() < 2) {
            source.Fail("each arrow needs a plain and a lit child");
        }
    }
}

bool Joystick::IsRight() const {
    // Equal positions count as right, so the answer means a direction only while isClick is set.
    return joystickCenter->AnchoredPosition().x >= joystickBackground->AnchoredPosition().x;
}

void Joystick::OnDragReady(const PointerEvent& event) {
    isClick = true;
    TellMoveLesson(true);
    // The press itself already places the knob, before the pointer moves.
    OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
    clickPosition = event.position;
    if (IsTutorialAllowed() && GamePanel::self) {
        GamePanel::self->SetFreeTeachClose();
    }
}

void Joystick::OnEndDrag(const PointerEvent& /*event*/) {
    if (!isClick) {
        return;
    }
    isClick = false;
    joystickCenter->SetAnchoredPosition(Vec2(0));
    TellMoveLesson(false);
}

void Joystick::Update() {
    if (isClick) {
        MoveKnob();
    }
    const bool isOnRight = joystickCenter->AnchoredPosition().x > 0;
    Light(*leftFlag, isClick && !isOnRight);
    Light(*rightFlag, isClick && isOnRight);
}

void Joystick::MoveKnob() {
    // The canvas is 960 units wide, and more on a screen wider than 16:9.
    const float canvasWidth = Canvas::Outermost(Owner())->Get<RectTransform>()->Width();
    // Screen pixels become canvas units: on a screen 1920 wide with a canvas of 960, a pointer at
    // 600 lands at 300.
    const Vec2 pointer = clickPosition * (canvasWidth / static_cast<float>(Screen::Width()));
    Vec2 offset = pointer - joystickRect->AnchoredPosition();
    if (Length(offset) > radius) {
        // Beyond the rim the direction is kept and the length cut: with a radius of 100, (300,
        // 400) becomes (60, 80).
        offset = Normalized(offset) * radius;
    }
    if (GamePanel::self && GamePanel::self->beTeachMove) {
        // During the movement lesson the knob cannot go left of the background's centre.
        offset.x = std::max(offset.x, joystickBackground->AnchoredPosition().x);
    }
    joystickCenter->SetAnchoredPosition(offset);
}
