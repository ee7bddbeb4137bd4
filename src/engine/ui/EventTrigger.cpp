/*
 * Registers the bindings and claims drags as soon as one of the three drag bindings is set.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/reflect/Register.h"

REGISTER(EventTrigger, Component, FIELDS(click, down, up, enter, exit, beginDrag, drag, endDrag));

bool EventTrigger::TakesDrags() const {
    return !beginDrag.IsEmpty() || !drag.IsEmpty() || !endDrag.IsEmpty();
}
