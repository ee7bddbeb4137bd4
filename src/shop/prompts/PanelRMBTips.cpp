#include "shop/prompts/PanelRMBTips.h"

#include "engine/reflect/Register.h"

REGISTER(PanelRMBTips, Component, STATE(self));

void PanelRMBTips::OpenPanel(int, bool) {
    NotYetWritten("PanelRMBTips::OpenPanel");
}
