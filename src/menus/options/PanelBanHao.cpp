/*
 * Opens the notice only when TarvelManager asks for it and a panel can be found or made, and
 * destroys the panel's object as it closes.
 */
#include "menus/options/PanelBanHao.h"

#include "engine/reflect/Register.h"
#include "framework/ui/ClickRouter.h"
#include "services/sdk/TarvelManager.h"

REGISTER(PanelBanHao, StackedPanel, FIELDS(btnBack), STATE(self),
         CALL_AS("OpenPanel", [] { PanelBanHao::OpenPanel(); }));

void PanelBanHao::OpenPanel() {
    if (TarvelManager::GetInstance().GetIsShowBanHao() && FindOrCreate()) {
        self->openPanel();
    }
}

void PanelBanHao::OnCreate() {
    EventTriggerListener::Get(btnBack)->onClick = [this](Object& clicked) { OnButtonClick(clicked); };
}

void PanelBanHao::OnButtonClick(Object& clicked) {
    PlayClickSound();
    if (btnBack == &clicked) {
        exitPanel();
    }
}

void PanelBanHao::OnClosed() {
    Owner().Destroy();
    // Cleared along with the object, so that self does not go on naming a destroyed panel.
    self = nullptr;
}
