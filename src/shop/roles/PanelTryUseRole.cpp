#include "shop/roles/PanelTryUseRole.h"

#include "engine/reflect/Register.h"

REGISTER(PanelTryUseRole, Component, STATE(self));

void PanelTryUseRole::OpenPanel(RoleType, int, bool, bool, std::function<void()>) {
    NotYetWritten("PanelTryUseRole::OpenPanel");
}
