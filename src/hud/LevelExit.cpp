/*
 * Leads from a running level to a menu behind the loading screen. The level is marked as over and
 * its pools hidden first, then the scene is replaced, and only then do the caller's two actions
 * run.
 */
#include "hud/LevelExit.h"

#include "flow/boot/PanelLoading.h"
#include "framework/pool/Pool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/ui/UiMgr.h"
#include "menus/hubs/PanelSelectTank.h"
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
    // The caller's panel stays open until the load is done, so whatever closePanel refers to must
    // last that long.
    co_await loading->StartLoadScene("Clear");

    closePanel();
    // The title takes them as it is made, which a level started on its own has passed by.
    TarvelManager::GetInstance().TakeMenuSwitches();
    openMenu();
}

void LevelExit::OpenTankScreen() {
    PanelSelectTank::OpenPanel(false, false, false, false);
}
