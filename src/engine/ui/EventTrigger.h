#pragma once

#include "engine/scene/Binding.h"
#include "engine/ui/PointerHandlers.h"

/// Calls operations that content names for pointer events. It leaves drags to the objects above unless one is bound.
class EventTrigger : public Component,
                     public PressHandler,
                     public DragHandler,
                     public HoverHandler,
                     public SelectionHandler {
public:
    Binding click;
    Binding down;
    Binding up;
    Binding enter;
    Binding exit;
    Binding beginDrag;
    Binding drag;
    Binding endDrag;

    void OnPointerClick(const PointerEvent& /*event*/) override { click.Invoke(); }
    void OnPointerDown(const PointerEvent& /*event*/) override { down.Invoke(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { up.Invoke(); }
    void OnPointerEnter(const PointerEvent& /*event*/) override { enter.Invoke(); }
    void OnPointerExit(const PointerEvent& /*event*/) override { exit.Invoke(); }
    void OnBeginDrag(const PointerEvent& /*event*/) override { beginDrag.Invoke(); }
    void OnDrag(const PointerEvent& /*event*/) override { drag.Invoke(); }
    void OnEndDrag(const PointerEvent& /*event*/) override { endDrag.Invoke(); }

    bool TakesDrags() const override;
};
