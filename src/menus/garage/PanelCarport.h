#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "menus/garage/CameraChange.h"
#include "menus/garage/CarportRoles.h"
#include "state/RoleType.h"

/// The showroom behind the hubs and the upgrade screens. It lasts for the whole run, hidden until a hub shows it.
class PanelCarport : public Component {
public:
    static inline Ref<PanelCarport> self;

    Ref<CameraChange> camerachange;
    Ref<CarportRoles> tankCarport;
    Ref<CarportRoles> planeCarport;
    float roleRotateSpeed = 0;  // degrees a second
    Ref<Object> ShakeCamera;
    Ref<Object> realLight;
    RoleType curShwoType = RoleType::T_Tank;

    CarportRoles& CarportOf(RoleType roleType) const;

    /// A hub's view also shows that hub's carport. `endAction` runs at once.
    void setCameraMoveChange(CameraMoveType type, const std::function<void()>& endAction = {});

    /// Jumps from one hub's view to the other's; does nothing in the upgrade view.
    void ReturnTankOrPanelPanel(bool isTank);

    void hideCarport();
    void ShowCarport();

    /// Shows or hides the garage with its camera.
    void SetPortCamera(bool isShow);

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;

    Vec3 firstCameraPos;  // local, for the tank hub
    Vec3 lastCameraPos;   // for the plane hub
};
