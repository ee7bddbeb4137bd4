#include "shop/gifts/PanelGiftNoNormal.h"

#include "engine/reflect/Register.h"

REGISTER(PanelGiftNoNormal, Component, STATE(self));

void PanelGiftNoNormal::OpenPanel(int, RoleType, int, std::function<void()>) {
    NotYetWritten("PanelGiftNoNormal::OpenPanel");
}
