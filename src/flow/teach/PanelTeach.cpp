#include "flow/teach/PanelTeach.h"

#include "engine/reflect/Register.h"

REGISTER(PanelTeach, Component, STATE(self));

bool PanelTeach::OpenPanel(TeachEnum, Ref<Object>, int) {
    return NotYetWritten("PanelTeach::OpenPanel");
}

bool PanelTeach::bePanelActive() {
    return NotYetWritten("PanelTeach::bePanelActive");
}

void PanelTeach::SetPointTeachBtn(bool, TeachEnum) {
    NotYetWritten("PanelTeach::SetPointTeachBtn");
}
