/*
 * Registers the small upgrade panel, with the shared self pointer as state, beside its methods.
 */
#include "menus/garage/PanelUpdate.h"

#include "engine/reflect/Register.h"

REGISTER(PanelUpdate, Component, STATE(self));

bool PanelUpdate::bePanelActive() {
    return NotYetWritten("PanelUpdate::bePanelActive");
}

void PanelUpdate::showDetials() {
    NotYetWritten("PanelUpdate::showDetials");
}
