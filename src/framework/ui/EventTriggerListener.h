#pragma once

#include <functional>

#include "engine/ui/EventTrigger.h"

/// Hands an object's pointer events to code. Clicks pass the gate that all listeners share: none during a purchase,
/// and one in half a second.
class EventTriggerListener : public EventTrigger {
public:
    using VoidDelegate = std::function<void(Object& go)>;

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;

    /// The object's listener, added if it has none.
    static Ref<EventTriggerListener> Get(Ref<Object> go) { return go->GetOrAdd<EventTriggerListener>(); }

    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& /*event*/) override { Tell(onDown); }
    void OnPointerUp(const PointerEvent& /*event*/) override { Tell(onUp); }
    void OnPointerEnter(const PointerEvent& /*event*/) override { Tell(onEnter); }
    void OnPointerExit(const PointerEvent& /*event*/) override { Tell(onExit); }
    void OnSelect() override { Tell(onSelect); }
    void OnUpdateSelected() override { Tell(onUpdateSelect); }

private:
    /// By value, since a callback may replace itself.
    void Tell(VoidDelegate callback);
};
