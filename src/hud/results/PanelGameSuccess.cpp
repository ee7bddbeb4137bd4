#include "hud/results/PanelGameSuccess.h"

#include "engine/reflect/Register.h"

REGISTER(PanelGameSuccess, Component, STATE(self));

bool PanelGameSuccess::bePanelActive() {
    return NotYetWritten("PanelGameSuccess::bePanelActive");
}
