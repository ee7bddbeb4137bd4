#include "shop/roles/PanelBuyRoleTips.h"

#include "engine/reflect/Register.h"

REGISTER(PanelBuyRoleTips, Component, STATE(self));

void PanelBuyRoleTips::OpenPanel(RoleType, int) {
    NotYetWritten("PanelBuyRoleTips::OpenPanel");
}
