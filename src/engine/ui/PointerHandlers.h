#pragma once

#include "engine/core/Math.h"

// A component receives pointer events by deriving from these. An event starts at the topmost graphic under the pointer
// and goes to the nearest object at or above it that has a running handler of its kind, and there to each of them.

/// A finger or the mouse, at the moment of an event.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};       // pixels from the bottom left
    Vec2 delta{0};          // since the previous frame
    Vec2 pressPosition{0};  // where it went down
};

/// Up goes to the object that got the down. A click follows if the pointer is still over that object. When another
/// object takes over for a drag, up comes at once and there is no click.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PressHandler() = default;
};

/// A drag stays with the object it began on, wherever the pointer or the object goes. It ends after any click.
class DragHandler {
public:
    /// False passes drags on to the objects above.
    virtual bool TakesDrags() const { return true; }

    /// A pointer went down, and may start to drag.
    virtual void OnDragReady(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

/// Hears when a pointer comes over, or leaves, the graphics on and below its object.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~HoverHandler() = default;
};

/// Hears the mouse wheel; away from the player is positive.
class WheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

/// The object that got the latest down is the selected one.
class SelectionHandler {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

    /// Every frame while it is selected.
    virtual void OnUpdateSelected() {}

protected:
    ~SelectionHandler() = default;
};
