/*
 * Turns the garage camera about the vertical axis when the upgrade view is entered or left. Both
 * hubs share one yaw, so a change between them only records the new view.
 */
#include "menus/garage/CameraChange.h"

#include "engine/reflect/Register.h"

ENUM(CameraMoveType, 坦克界面, 飞机界面, 升级界面);
REGISTER(CameraChange, Component, FIELDS(cameraTF, leftRightTime, curTweenPath), STATE(curMoveType));

namespace {

constexpr float kHubYaw = -57;
constexpr float kUpgradeYaw = -45;

}  // namespace

void CameraChange::OnLoaded(const Json& source) {
    if (!cameraTF || curTweenPath.empty()) {
        source.Fail("needs a camera, and a path whose first point is the plane hub's view");
    }
}

void CameraChange::setMoveChange(CameraMoveType type, const std::function<void()>& completeEvent) {
    if (completeEvent) {
        completeEvent();
    }
    if (type == CameraMoveType::升级界面) {
        // From a hub this goes from -57 to -45 degrees, leaving x and z alone.
        TurnTo(kUpgradeYaw);
    } else if (curMoveType == CameraMoveType::升级界面) {
        TurnTo(kHubYaw);
    }
    // Set last, since the branch above needs the view being left.
    curMoveType = type;
}

void CameraChange::TurnTo(float yaw) {
    // Two live turns would both write the camera's rotation.
    turn.Kill();
    turn = Tween::Rotate(cameraTF, WithY(cameraTF->EulerAngles(), yaw), leftRightTime);
}
