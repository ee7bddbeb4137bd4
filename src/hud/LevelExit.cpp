#include "hud/LevelExit.h"

#include "flow/boot/PanelLoading.h"
#include "framework/pool/Pool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/ui/UiMgr.h"
#include "menus/hubs/PanelSelectTank.h"
#include "menus/main/PanelMainMenu.h"
#include "services/sdk/TarvelManager.h"
#include "state/Data.h"

Routine LevelExit::StartGoBackCapter(Action closePanel, Action openMenu, bool keepsMusic) {
    Data::self->isGameOver = true;
    Data::self->objectPool->SetHideAll();
    Data::self->uiPool->SetHideAll();

    const Ref<PanelLoading> loading = UiMgr::self->panelLoading;
    loading->openPanel();
    SoundEffectMgr::self->SetLoopAudioStop();
    if (!keepsMusic) {
        SoundEffectMgr::self->SetPlayBgAC(SoundEffectMgr::self->M_BG_Menu);
    }
    co_await loading->StartLoadScene("Clear");

    closePanel();
    TakeHostSwitchesForMenus();
    openMenu();
}

void LevelExit::TakeHostSwitchesForMenus() {
    // The title takes them as it opens, which a level started on its own has passed by; they decide, among others,
    // which roles the garage offers.
    if (!PanelMainMenu::self) {
        TarvelManager& publisher = TarvelManager::GetInstance();
        publisher.ShowServerControl();
        publisher.initPusePaymentData();
    }
}

void LevelExit::OpenTankScreen() {
    PanelSelectTank::OpenPanel(false, false, false, false);
}
