#pragma once

#include <functional>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

/// The garage's views: the tank hub, the plane hub and the upgrade screens.
enum class CameraMoveType { 坦克界面, 飞机界面, 升级界面 };

/// Turns the garage's camera between the hubs' view and that of the upgrade screens.
class CameraChange : public Component {
public:
    Ref<Object> cameraTF;
    float leftRightTime = 0.4f;  // seconds for the turn
    List<Vec3> curTweenPath;     // local positions of the camera; the first is that of the plane hub
    CameraMoveType curMoveType = CameraMoveType::坦克界面;

    /// `completeEvent` runs at once, before the turn.
    void setMoveChange(CameraMoveType type, const std::function<void()>& completeEvent = {});

private:
    void OnLoaded(const Json& source) override;
    void TurnTo(float yaw);

    Tween turn;
};
