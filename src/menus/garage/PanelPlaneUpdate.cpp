/*
 * Registers the component by name, with the shared self pointer as state, beside its method
 * bodies.
 */
#include "menus/garage/PanelPlaneUpdate.h"

#include "engine/reflect/Register.h"

REGISTER(PanelPlaneUpdate, Component, STATE(self));

bool PanelPlaneUpdate::bePanelActive() {
    return NotYetWritten("PanelPlaneUpdate::bePanelActive");
}

void PanelPlaneUpdate::showDetials(bool) {
    NotYetWritten("PanelPlaneUpdate::showDetials");
}
