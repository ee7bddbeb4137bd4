#include "flow/boot/PanelLoading.h"

#include "engine/reflect/Register.h"

REGISTER(PanelLoading, Component, STATE(Self));

void PanelLoading::openPanel() {
    NotYetWritten("PanelLoading::openPanel");
}

void PanelLoading::exitPanel() {
    NotYetWritten("PanelLoading::exitPanel");
}
