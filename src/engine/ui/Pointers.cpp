/*
 * Follows fingers and the mouse from frame to frame and turns what they do into calls on
 * components. Update first serves the selected object, then feeds each touch to its Pointer, then
 * handles mouse hover and the wheel. A Pointer remembers the objects it pressed and may drag, so
 * later events reach those and not whatever lies under it by then. Entries in `pointers` outlive
 * their touch until Reset.
 */
#include "engine/ui/Pointers.h"

#include <map>

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"

namespace {

constexpr int kMouseId = 0;
constexpr float kDragThreshold = 10;  // pixels

template <class Handler>
bool Accepts(const Component& component) {
    const auto* handler = dynamic_cast<const Handler*>(&component);
    if (!handler || !component.IsRunning()) {
        return false;
    }
    if constexpr (std::is_same_v<Handler, DragHandler>) {
        return handler->TakesDrags();
    }
    return true;
}

template <class Handler>
Ref<Object> Nearest(Ref<Object> object) {
    const auto accepts = [](const auto& component) { return Accepts<Handler>(*component); };
    while (object && std::ranges::none_of(object->Components(), accepts)) {
        object = object->Parent();
    }
    return object;
}

template <class Handler, class... Parameters, class... Arguments>
void Send(Ref<Object> object, void (Handler::*callback)(Parameters...), const Arguments&... arguments) {
    if (!object) {
        return;
    }
    for (const Ref<Component>& component : object->GetAll<Component>()) {
        // Tested just before each call, since a handler called earlier may have destroyed or
        // stopped this component.
        if (component && Accepts<Handler>(*component)) {
            component->Safely([&] { (dynamic_cast<Handler&>(*component).*callback)(arguments...); });
        }
    }
}

/// A control that is not interactable swallows presses, also those meant for other handlers on its object.
bool IsDead(const Object& object) {
    const Ref<Control> control = object.Get<Control>();
    return control && !control->interactable;
}

/// One finger, or the mouse.
class Pointer {
public:
    void Follow(const Touch& touch);
    void Hover(Vec2 position);

private:
    void Press();
    void Drag();
    void Release();
    void SetHit(Ref<Object> newHit);

    PointerEvent event;
    Ref<Object> hit;
    Ref<Object> hovered;
    Ref<Object> pressed;
    Ref<Object> dragged;
    bool isDragging = false;
};

std::map<int, Pointer> pointers;
Ref<Object> selected;

void Pointer::Follow(const Touch& touch) {
    event.pointerId = touch.id;
    // A new touch has no previous position: the stored one is left from what this id did before.
    event.delta = touch.pressed ? Vec2(0) : touch.position - event.position;
    event.position = touch.position;
    const bool hasMoved = event.delta != Vec2(0);
    if (touch.pressed || touch.released || hasMoved) {
        SetHit(Canvas::HitAt(event.position));
    }
    // Press comes before release, so a tap that begins and ends within one frame still gives down,
    // up and click.
    if (touch.pressed) {
        Press();
    }
    if (hasMoved) {
        Drag();
    }
    if (touch.released) {
        Release();
    }
}

void Pointer::Hover(Vec2 position) {
    if (position != event.position) {
        event.delta = position - event.position;
        event.position = position;
        SetHit(Canvas::HitAt(position));
    }
}

void Pointer::Press() {
    event.pressPosition = event.position;
    pressed = Pointers::PressTarget(hit);
    // Sought from the hit, not from `pressed`, so a list can still be dragged by a button that is
    // not interactable.
    dragged = Nearest<DragHandler>(hit);
    isDragging = false;
    Pointers::Select(pressed);
    Send(pressed, &PressHandler::OnPointerDown, event);
    Send(dragged, &DragHandler::OnDragReady, event);
}

void Pointer::Drag() {
    // A press at (100, 100) turns into a drag at (106, 108), which is 10 pixels away; less stays a
    // press.
    if (dragged && !isDragging && Distance(event.position, event.pressPosition) >= kDragThreshold) {
        isDragging = true;
        Send(dragged, &DragHandler::OnBeginDrag, event);
        if (pressed != dragged) {
            // Clearing `pressed` is what rules out a click on release. An object that handles both
            // keeps its press, and can still be clicked after a drag.
            Send(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
        }
    }
    if (isDragging) {
        Send(dragged, &DragHandler::OnDrag, event);
    }
}

void Pointer::Release() {
    const Ref<Object> target = std::exchange(pressed, nullptr);
    // Settled before the up is sent, as its handler may change whether the object takes presses.
    const bool isClick = target == Pointers::PressTarget(hit);
    Send(target, &PressHandler::OnPointerUp, event);
    if (isClick) {
        Send(target, &PressHandler::OnPointerClick, event);
    }
    if (std::exchange(isDragging, false)) {
        Send(dragged, &DragHandler::OnEndDrag, event);
    }
    dragged = nullptr;
    // A lifted finger is nowhere, so its hover ends; the mouse stays where it is.
    if (event.pointerId != kMouseId) {
        SetHit(nullptr);
    }
}

void Pointer::SetHit(Ref<Object> newHit) {
    hit = newHit;
    const Ref<Object> target = Nearest<HoverHandler>(hit);
    if (target != hovered) {
        Send(std::exchange(hovered, target), &HoverHandler::OnPointerExit, event);
        Send(target, &HoverHandler::OnPointerEnter, event);
    }
}

}  // namespace

Ref<Object> Pointers::PressTarget(Ref<Object> hit) {
    const Ref<Object> target = Nearest<PressHandler>(hit);
    // A dead control yields nothing, rather than passing the press on to an object above it.
    return target && !IsDead(*target) ? target : nullptr;
}

Ref<Object> Pointers::Selected() {
    return selected;
}

void Pointers::Select(Ref<Object> object) {
    if (object != selected) {
        Send(std::exchange(selected, object), &SelectionHandler::OnDeselect);
        Send(object, &SelectionHandler::OnSelect);
    }
}

void Pointers::Update() {
    // No OnDeselect is sent here; InputField ends its editing in OnDisable.
    if (selected && !selected->IsShown()) {
        selected = nullptr;
    }
    // Ahead of the touches, so this frame's typing still reaches a field that a press is about to
    // deselect.
    Send(selected, &SelectionHandler::OnUpdateSelected);

    for (const Touch& touch : Input::Touches()) {
        pointers[touch.id].Follow(touch);
    }
    pointers[kMouseId].Hover(Input::MousePosition());

    if (Input::MouseWheel() != 0) {
        Send(Nearest<WheelHandler>(Canvas::HitAt(Input::MousePosition())), &WheelHandler::OnWheel, Input::MouseWheel());
    }
}

void Pointers::Reset() {
    pointers.clear();
    selected = nullptr;
}
