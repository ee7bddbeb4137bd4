/*
 * Registers the tank upgrade component, with the shared self pointer as state, beside its method
 * bodies.
 */
#include "menus/garage/PanelTankUpdate.h"

#include "engine/reflect/Register.h"

REGISTER(PanelTankUpdate, Component, STATE(self));

bool PanelTankUpdate::bePanelActive() {
    return NotYetWritten("PanelTankUpdate::bePanelActive");
}

void PanelTankUpdate::showDetials(bool) {
    NotYetWritten("PanelTankUpdate::showDetials");
}
