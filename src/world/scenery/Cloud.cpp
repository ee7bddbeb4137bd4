/*
 * Each frame every cloud in the list moves along z at its own speed, which its acceleration then
 * alters. One that passes the bound it drifts towards is put at the opposite bound with its first
 * speed. The bounds are worked out from the main camera when needed, because they shift with it.
 */
#include "world/scenery/Cloud.h"

#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "framework/base/Tool.h"
#include "player/tank/Player.h"
#include "world/camera/CameraMgr.h"

RECORD(CloudMoveClass, FIELDS(cloudObj, originalSpeed, acceleration, fromPosInScreen, toPosInScreen, direction),
       STATE(curSpeed));
REGISTER(Cloud, Component, FIELDS(cloudData), CALLS(CloudMove));

void Cloud::CloudMove() {
    if (!Player::self) {
        return;
    }
    for (CloudMoveClass& cloud : cloudData) {
        cloud.Move(Tool::deltaTime);
    }
}

void CloudMoveClass::Move(float deltaTime) {
    if (!cloudObj || !Camera::Main()) {
        return;
    }
    if (curSpeed == 0) {
        curSpeed = originalSpeed;
    }
    // The camera's own move is taken off, so that clouds lag behind the road like far scenery.
    const float cameraMove = CameraMgr::self ? CameraMgr::self->curMoveV3.z : 0;
    float z = cloudObj->Position().z + direction * curSpeed * deltaTime - cameraMove;
    curSpeed += acceleration * deltaTime;
    if (direction == 1 && z >= Bound(toPosInScreen)) {
        z = Bound(fromPosInScreen);
        curSpeed = originalSpeed;
    } else if (direction == -1 && z <= Bound(fromPosInScreen)) {
        z = Bound(toPosInScreen);
        curSpeed = originalSpeed;
    }
    Tool::SetPositionZ(*cloudObj, z);
}

float CloudMoveClass::Bound(float across) const {
    const Camera& camera = *Camera::Main();
    // The bound is taken at the cloud's own distance from the camera, measured along x.
    const float depth = camera.Owner().Position().x - cloudObj->Position().x;
    return camera.ViewportToWorldPoint({across, 0.5f, depth}).z;
}
