#include "hud/results/PanelGameFail.h"

#include "engine/reflect/Register.h"

REGISTER(PanelGameFail, Component, STATE(self));

bool PanelGameFail::bePanelActive() {
    return NotYetWritten("PanelGameFail::bePanelActive");
}
