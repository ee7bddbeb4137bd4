#include "menus/garage/GarageScreens.h"

#include "menus/garage/PanelPlaneUpdate.h"
#include "menus/garage/PanelSelectPlane.h"
#include "menus/garage/PanelSelectTank.h"
#include "menus/garage/PanelTankUpdate.h"

bool GarageScreens::IsHubShown() {
    return PanelSelectTank::bePanelActive() || PanelSelectPlane::bePanelActive();
}

bool GarageScreens::IsTankScreenShown() {
    return PanelSelectTank::bePanelActive() || PanelTankUpdate::bePanelActive();
}

bool GarageScreens::IsPlaneScreenShown() {
    return PanelSelectPlane::bePanelActive() || PanelPlaneUpdate::bePanelActive();
}
