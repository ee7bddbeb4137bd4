/*
 * Registers the tank hub's component, with the shared self pointer as state, beside its method
 * bodies.
 */
#include "menus/garage/PanelSelectTank.h"

#include "engine/reflect/Register.h"

REGISTER(PanelSelectTank, Component, STATE(self));

bool PanelSelectTank::bePanelActive() {
    return NotYetWritten("PanelSelectTank::bePanelActive");
}

void PanelSelectTank::showDetials(bool) {
    NotYetWritten("PanelSelectTank::showDetials");
}
