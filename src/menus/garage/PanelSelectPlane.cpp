/*
 * Registers the plane hub's component, with the shared self pointer as state, beside its method
 * bodies.
 */
#include "menus/garage/PanelSelectPlane.h"

#include "engine/reflect/Register.h"

REGISTER(PanelSelectPlane, Component, STATE(self));

bool PanelSelectPlane::bePanelActive() {
    return NotYetWritten("PanelSelectPlane::bePanelActive");
}

void PanelSelectPlane::showDetials(bool) {
    NotYetWritten("PanelSelectPlane::showDetials");
}
