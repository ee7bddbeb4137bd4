/*
 * Registers pictures of the tank and plane hubs, their upgrade views and two dialogs over the tank
 * hub. Every opener goes through OpenHub, which brings the hub up and runs the game for its
 * entrance, so that what follows opens on top of it. The static LivePanel objects enter the
 * openers under their names, and LivePanel::Open looks them up after it has brought the menus up.
 */
#include "menus/garage/PanelCarport.h"
#include "menus/hubs/PanelSelectPlane.h"
#include "menus/hubs/PanelSelectTank.h"
#include "menus/main/PanelMainMenu.h"
#include "menus/roles/PanelRepairTips.h"
#include "menus/roles/PanelUpdate.h"
#include "menus/roles/RoleButtons.h"
#include "playtest/Playtest.h"
#include "playtest/gallery/LivePanel.h"
#include "state/Data.h"

namespace {

constexpr float kEntranceSeconds = 1.5f;

template <class Hub>
void OpenHub(Playtest& game) {
    // The title screen steps aside when a player leaves it for the garage; an earlier picture may have shown it.
    if (PanelMainMenu::self && PanelMainMenu::self->IsInView()) {
        PanelMainMenu::self->exitPanel();
    }
    Hub::OpenPanel(false, false, false, true);

    // An earlier picture may have left the camera in the upgrade view.
    const bool isTank = Hub::self->roleType == RoleType::T_Tank;
    // The hub's own role type picks the view, so one template serves both: T_Tank gives 坦克界面, any
    // other role 飞机界面.
    PanelCarport::self->setCameraMoveChange(isTank ? CameraMoveType::坦克界面 : CameraMoveType::飞机界面);
    game.RunFor(kEntranceSeconds);
}

template <class Hub>
void OpenUpgrade(Playtest& game) {
    OpenHub<Hub>(game);
    Hub::self->roleButtons->BtnLoadProperty();
}

void OpenLevelDialog(Playtest& game) {
    OpenHub<PanelSelectTank>(game);
    PanelUpdate::OpenPanel(RoleType::T_Tank, 0, false);
}

void OpenRepairDialog(Playtest& game) {
    OpenHub<PanelSelectTank>(game);
    Data::SavePlayer& tank = Data::self->SaveOf(RoleType::T_Tank, 0);
    // Written before the dialog opens, so that it finds a damaged tank: a MaxHp of 200 leaves 100.
    // Nothing in this opener restores the saved value.
    tank.Hp = tank.MaxHp / 2;
    PanelRepairTips::OpenPanel(RoleType::T_Tank, 0);
}

const LivePanel kTankHub("PanelSelectTank", OpenHub<PanelSelectTank>);
const LivePanel kPlaneHub("PanelSelectPlane", OpenHub<PanelSelectPlane>);
const LivePanel kTankUpgrade("PanelTankUpdate", OpenUpgrade<PanelSelectTank>);
const LivePanel kPlaneUpgrade("PanelPlaneUpdate", OpenUpgrade<PanelSelectPlane>);
const LivePanel kLevelDialog("PanelUpdate", OpenLevelDialog);
const LivePanel kRepairDialog("PanelrepairTips", OpenRepairDialog);

}  // namespace
