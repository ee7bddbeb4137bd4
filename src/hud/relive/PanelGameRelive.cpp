#include "hud/relive/PanelGameRelive.h"

#include "engine/reflect/Register.h"

REGISTER(PanelGameRelive, Component, STATE(self));

void PanelGameRelive::OpenPanel() {
    NotYetWritten("PanelGameRelive::OpenPanel");
}

bool PanelGameRelive::bePanelActive() {
    return NotYetWritten("PanelGameRelive::bePanelActive");
}
