/*
 * Calls the callback stored for a pointer event, if there is one.
 */
#include "framework/ui/EventTriggerListener.h"

#include "engine/reflect/Register.h"
#include "services/pay/Payment.h"
#include "state/Data.h"

REGISTER(EventTriggerListener, EventTrigger);

void EventTriggerListener::OnPointerClick(const PointerEvent& /*event*/) {
    // The purchase is tested first, so a click during one does not reach beCanClick.
    if (!Payment::GetInstance().GetIsPaying() && Data::self->beCanClick()) {
        Tell(onClick);
    }
}

void EventTriggerListener::Tell(VoidDelegate callback) {
    if (callback) {
        callback(Owner());
    }
}
