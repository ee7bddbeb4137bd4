#pragma once

#include "engine/scene/Component.h"
#include "framework/base/Tool.h"

/// The garage's camera. It tells the carports where the edges of its view are. While enabled it also follows the
/// player's role, if there is one, between two limits along z.
class UICamera : public Component {
public:
    static inline Ref<UICamera> self;

    Ref<Object> doorS;  // the default limits
    Ref<Object> doorE;
    Ref<Object> ShakeScreenCamera;
    Ref<Object> SkillCamera;
    float Orideepth = 0;  // the default offset from the target in x, y and z
    float Oriheigh = 0;
    float Oriwide = 0;

    Vec3 CurDoorSPos;
    Vec3 CurDoorEPos;
    Ref<Object> lookTarget;
    bool isCanMove = true;
    bool isLockScene = false;  // a limit holds the camera

    ViewCorners GetCorners(float distance) const;
    ViewCorners getCornersPos() const { return GetCorners(savedeepth); }

    /// Whether a point lies between the left and right edges of the view; between its top and bottom.
    bool IsInCameraView(Vec3 pos) const;
    bool IsInCameraView2(Vec3 pos) const;

    void SetDoor(bool isDefault, Vec3 doorSPos, Vec3 doorEPos);

    /// Glides to a new offset in `tm` seconds, and then follows again. It needs a target.
    void SetCameraMove(bool isDeafult, float deepth, float heigh, float Twide, float tm);

    /// Puts an object where the camera expects its target along z.
    void SetPlayerPos(Object& TF) const;

    void shakeScreen();
    void SetSkillCamera(bool isShow);

private:
    void OnCreate() override;
    void Start() override;
    void LateUpdate() override;

    void SetOffset(float deepth, float heigh, float wide);
    bool FindTarget();
    void HoldAtDoors();
    void Hold(bool isHeld);
    Vec3 FollowPoint() const;

    float savedeepth = 0;
    float saveHeigh = 0;
    float savewide = 0;
    float tempWide = 0;  // differs from savewide while a limit holds the camera
    bool isFindTarget = false;
};
