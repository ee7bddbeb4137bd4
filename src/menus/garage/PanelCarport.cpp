/*
 * Joins the camera and the two carports into one garage, and keeps the shown carport in step with
 * the view. Hubs reach it through self, and curShwoType decides which carport is shown and spun.
 * One route changes the view through CameraChange, the other jumps by setting the camera's
 * position and view directly.
 */
#include "menus/garage/PanelCarport.h"

#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "menus/garage/GarageScreens.h"
#include "state/Data.h"

REGISTER(PanelCarport, Component,
         FIELDS(camerachange, tankCarport, planeCarport, roleRotateSpeed, ShakeCamera, realLight),
         STATE(self, curShwoType), CALLS(SetPortCamera, ReturnTankOrPanelPanel, ShowCarport, hideCarport),
         CALL_AS("setCameraMoveChange",
                 [](PanelCarport& garage, CameraMoveType type) { garage.setCameraMoveChange(type); }));

void PanelCarport::OnCreate() {
    self = this;
    // Read before anything here moves the camera, as this is the place that the tank hub returns
    // to.
    firstCameraPos = camerachange->cameraTF->LocalPosition();
    lastCameraPos = camerachange->curTweenPath[0];
    Owner().KeepAcrossScenes();
    SetPortCamera(false);
}

void PanelCarport::OnEnable() {
    if (ShakeCamera) {
        ShakeCamera->Hide();
    }
}

void PanelCarport::Update() {
    // The dragon tank is not spun; the role in use decides this, not the carport's roleI.
    const bool standsStill = curShwoType == RoleType::T_Tank && Data::self->curPlayerI == Data::DragonID;
    if (roleRotateSpeed != 0 && !standsStill && GarageScreens::IsHubShown()) {
        CarportOf(curShwoType).Owner().RotateInWorld(kUp * roleRotateSpeed * Time::Delta());
    }
}

CarportRoles& PanelCarport::CarportOf(RoleType roleType) const {
    return roleType == RoleType::T_Tank ? *tankCarport : *planeCarport;
}

void PanelCarport::setCameraMoveChange(CameraMoveType type, const std::function<void()>& endAction) {
    // The upgrade view leaves the carport as it is, so the role being upgraded stays in sight.
    if (type != CameraMoveType::升级界面) {
        hideCarport();
        curShwoType = type == CameraMoveType::飞机界面 ? RoleType::T_Plane : RoleType::T_Tank;
        ShowCarport();
    }
    // Comes last, so endAction finds the right carport shown, while curMoveType still names the
    // former view.
    camerachange->setMoveChange(type, endAction);
}

void PanelCarport::ReturnTankOrPanelPanel(bool isTank) {
    const CameraMoveType view = isTank ? CameraMoveType::坦克界面 : CameraMoveType::飞机界面;
    if (camerachange->curMoveType == CameraMoveType::升级界面 || camerachange->curMoveType == view) {
        return;
    }
    curShwoType = isTank ? RoleType::T_Tank : RoleType::T_Plane;
    // Written directly, since setMoveChange would not move the camera to the other hub's position.
    camerachange->curMoveType = view;
    camerachange->cameraTF->SetLocalPosition(isTank ? firstCameraPos : lastCameraPos);
    ShowCarport();
}

void PanelCarport::hideCarport() {
    tankCarport->Owner().Hide();
    planeCarport->Owner().Hide();
}

void PanelCarport::ShowCarport() {
    tankCarport->Owner().SetActive(curShwoType == RoleType::T_Tank);
    planeCarport->Owner().SetActive(curShwoType != RoleType::T_Tank);
}

void PanelCarport::SetPortCamera(bool isShow) {
    camerachange->cameraTF->SetActive(isShow);
    Owner().SetActive(isShow);
}
