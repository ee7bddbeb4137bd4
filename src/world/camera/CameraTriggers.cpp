/*
 * Turns trigger contacts and the showing of objects into orders for the camera. SetCameraView and
 * ColliderCameraLook go through CameraMgr's directed moves, which also handle the player's
 * control, while ReturnCamera tweens the camera object itself and changes its lens frame by frame.
 * The three collider triggers each keep a flag so that further contacts do not repeat the effect.
 * All of them do nothing to the camera when no CameraMgr exists.
 */
#include "world/camera/CameraTriggers.h"

#include "engine/animation/Tween.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "framework/base/Tool.h"
#include "framework/base/WDebug.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "world/mechanisms/PlayerSide.h"

REGISTER(SetCameraView, Component, FIELDS(isDefault, CameraSetDeepth, CameraSetWide, CameraSetHeigh, ViewTm),
         STATE(isCollider));
REGISTER(ColliderCameraLook, Component, FIELDS(target, delayTm, stayTm, goTm, backTm, addPos, targetRot, stopPlayerTF),
         STATE(targetPos, isColliderOnce));
REGISTER(ReturnCamera, Component, FIELDS(cameraPostion, cameraRotate, camerafieldOfView),
         STATE(curStepTime, isResetDowm, isTriggered));
REGISTER(ShakeCamera, Component, FIELDS(shakeType));

namespace {

constexpr float kReturnSeconds = 1;
constexpr float kZoomSeconds = 10;  // the zoom's progress runs from 0 to 1 over this much frame time

}  // namespace

// Enabling the object again arms the trigger for another glide.
void SetCameraView::OnEnable() {
    isCollider = false;
}

void SetCameraView::OnTriggerEnter(Collider& other) {
    if (isCollider || !PlayerSide::TankOf(other) || !CameraMgr::self) {
        return;
    }
    CameraMgr::self->SetCameraMove(isDefault, CameraSetDeepth, CameraSetHeigh, CameraSetWide, ViewTm);
    isCollider = true;
}

void ColliderCameraLook::OnCreate() {
    isColliderOnce = false;
    // The point is worked out once, so a target that moves later is not tracked. Without a target,
    // addPos serves as the position itself.
    targetPos = target ? target->TransformPoint(addPos) : addPos;
}

void ColliderCameraLook::OnTriggerEnter(Collider& other) {
    const Ref<Player> tank = PlayerSide::TankOf(other);
    if (isColliderOnce || !tank) {
        return;
    }
    isColliderOnce = true;
    if (delayTm > 0) {
        // The look is kept by the game's state, so that it comes even if this trigger is hidden meanwhile.
        Tool::SetCoroutine(*Data::self, Guarded([this] { Look(); }), delayTm);
    } else {
        Look();
    }
    // Control goes at once, even if the look is still delayed. CameraMgr gives it back at the end
    // of its return, which a negative stay never starts; hence the condition.
    if (stayTm >= 0) {
        WDebug::WLog("玩家失控_ColloderCameerLook");
        tank->IsDisControl = true;
    }
    if (stopPlayerTF) {
        const Ref<Object> barrier = stopPlayerTF;
        Tool::SetCoroutine(
            *this,
            [barrier] {
                // The barrier may have gone by the time the timer runs out.
                if (barrier) {
                    barrier->Hide();
                }
            },
            stayTm);
    }
}

void ColliderCameraLook::Look() {
    if (CameraMgr::self) {
        CameraMgr::self->MoveToTarget(targetPos, targetRot, stayTm, goTm, backTm, true);
    }
}

void ReturnCamera::OnTriggerEnter(Collider& other) {
    if (isTriggered || !PlayerSide::Has(other) || !CameraMgr::self) {
        return;
    }
    isTriggered = true;
    const Ref<Object> camera = CameraMgr::self->Owner();
    Tween::MoveLocal(camera, camera->LocalPosition() + cameraPostion, kReturnSeconds);
    Tween::RotateLocal(camera, camera->LocalEulerAngles() + cameraRotate, kReturnSeconds);
}

void ReturnCamera::Update() {
    if (!isTriggered || isResetDowm) {
        return;
    }
    // Ten seconds of frame time bring the progress from 0 to 1.
    curStepTime += Time::Delta() / kZoomSeconds;
    if (curStepTime <= 1) {
        if (CameraMgr::self && CameraMgr::self->thisCamera) {
            float& lens = CameraMgr::self->thisCamera->fieldOfView;
            // The blend starts from the present lens, not from the first one, so the zoom gathers
            // pace. From 60 towards 40 at progress 0.1, one frame gives 58, and the next starts
            // from there.
            lens = Lerp(lens, camerafieldOfView, curStepTime);
        }
    } else {
        WDebug::WLog("镜头拉近完成");
        isResetDowm = true;
    }
}

void ShakeCamera::OnEnable() {
    if (CameraMgr::self) {
        CameraMgr::self->shakeScreen(shakeType);
    }
}
