#pragma once

#include "engine/scene/Component.h"
#include "world/camera/CameraMgr.h"

/// Where the tank drives in, the camera glides to new offsets for the rest of the stretch, or back to its usual ones.
class SetCameraView : public Component {
public:
    bool isDefault = false;
    float CameraSetDeepth = 0;  // the new offsets: x, z and y
    float CameraSetWide = 0;
    float CameraSetHeigh = 0;
    float ViewTm = 0;  // seconds of the glide, without control
    bool isCollider = false;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
};

/// Where the tank drives in, the camera flies to a point of interest, stays there a while and comes back.
class ColliderCameraLook : public Component {
public:
    Ref<Object> target;        // 移动到目标的位置
    float delayTm = 0;         // 延迟时间
    float stayTm = 0;          // 停滞时间: below 0 the camera stays for good and the player keeps control
    float goTm = 1;            // 移动时间
    float backTm = 1;          // 返回时间
    Vec3 addPos;               // in the target's own frame
    Vec3 targetRot;            // the camera's angles at the point; zero keeps them
    Ref<Object> stopPlayerTF;  // a barrier that falls once the look is over
    Vec3 targetPos;
    bool isColliderOnce = false;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void Look();
};

/// Where anything of the player's passes, the camera moves and turns by an offset and slowly zooms to a new lens.
class ReturnCamera : public Component {
public:
    Vec3 cameraPostion;
    Vec3 cameraRotate;
    float camerafieldOfView = 0;
    float curStepTime = 0;
    bool isResetDowm = false;
    bool isTriggered = false;

private:
    void OnTriggerEnter(Collider& other) override;
    void Update() override;
};

/// Shakes the picture whenever it is shown.
class ShakeCamera : public Component {
public:
    CameraMgr::ShakeType shakeType = CameraMgr::ShakeType::shakeType1;

private:
    void OnEnable() override;
};
