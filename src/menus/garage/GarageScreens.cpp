/*
 * Asks the panels afresh on each call and keeps no state, so the answers follow the panels
 * themselves; an upgrade screen does not count as a hub.
 */
#include "menus/garage/GarageScreens.h"

#include "menus/hubs/PanelSelectPlane.h"
#include "menus/hubs/PanelSelectTank.h"
#include "menus/hubs/UpgradeScreen.h"

bool GarageScreens::IsHubShown() {
    return PanelSelectTank::bePanelActive() || PanelSelectPlane::bePanelActive();
}

bool GarageScreens::IsTankScreenShown() {
    return PanelSelectTank::bePanelActive() || PanelTankUpdate::bePanelActive();
}

bool GarageScreens::IsPlaneScreenShown() {
    return PanelSelectPlane::bePanelActive() || PanelPlaneUpdate::bePanelActive();
}
