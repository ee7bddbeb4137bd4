/*
 * Follows the player's role at a fixed offset, after everything else has moved in the frame, and
 * answers where the view's edges lie. The offset is saved in three fields, from which FollowPoint
 * derives the camera's goal. Near a limit along z the camera is held, and it is released once the
 * role is back at its usual distance.
 */
#include "menus/garage/UICamera.h"

#include "engine/animation/Tween.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "player/tank/Player.h"

REGISTER(UICamera, Component, FIELDS(doorS, doorE, ShakeScreenCamera, SkillCamera, Orideepth, Oriheigh, Oriwide),
         STATE(self, lookTarget, isCanMove, isLockScene), CALLS(SetDoor, SetCameraMove, shakeScreen, SetSkillCamera));

namespace {

constexpr float kCameraDampSpeed = 10;
constexpr float kEndDoorMargin = 1;

}  // namespace

void UICamera::OnCreate() {
    self = this;
    Owner().KeepAcrossScenes();
}

void UICamera::Start() {
    SetOffset(Orideepth, Oriheigh, Oriwide);
}

ViewCorners UICamera::GetCorners(float distance) const {
    return Tool::GetCorners(Get<Camera>(), distance);
}

bool UICamera::IsInCameraView(Vec3 pos) const {
    const auto [upperLeft, upperRight, lowerLeft, lowerRight] = getCornersPos();
    // Left and right are measured along z, up and down along y.
    return pos.z >= upperLeft.z && pos.z <= upperRight.z;
}

bool UICamera::IsInCameraView2(Vec3 pos) const {
    const auto [upperLeft, upperRight, lowerLeft, lowerRight] = getCornersPos();
    return pos.y >= lowerLeft.y && pos.y <= upperLeft.y;
}

void UICamera::SetDoor(bool isDefault, Vec3 doorSPos, Vec3 doorEPos) {
    CurDoorSPos = isDefault ? doorS->Position() : doorSPos;
    CurDoorEPos = isDefault ? doorE->Position() : doorEPos;
    Hold(false);
}

void UICamera::SetCameraMove(bool isDeafult, float deepth, float heigh, float Twide, float tm) {
    // Stops LateUpdate from pulling against the tween.
    isCanMove = false;
    if (isDeafult) {
        SetOffset(Orideepth, Oriheigh, Oriwide);
    } else {
        SetOffset(deepth, heigh, Twide);
    }
    // The goal is fixed at the start; what the target moves meanwhile is made up by following
    // afterwards.
    Tween::Move(Owner(), FollowPoint(), tm).OnComplete(Guarded([this] { isCanMove = true; }));
}

void UICamera::SetPlayerPos(Object& TF) const {
    // Reverses FollowPoint along z: a camera at 12 with savewide 4 puts the object at 8.
    Tool::SetPositionZ(TF, Owner().Position().z - savewide);
}

void UICamera::shakeScreen() {
    if (ShakeScreenCamera) {
        ShakeScreenCamera->Show();
    }
}

void UICamera::SetSkillCamera(bool isShow) {
    if (SkillCamera) {
        SkillCamera->SetActive(isShow);
    }
}

void UICamera::LateUpdate() {
    if (!FindTarget() || !isCanMove) {
        return;
    }
    HoldAtDoors();
    if (!isLockScene) {
        // Covers a share of the gap: a frame of 0.02 seconds closes a fifth of it.
        Owner().SetPosition(Lerp(Owner().Position(), FollowPoint(), kCameraDampSpeed * Tool::deltaTime));
    }
}

void UICamera::SetOffset(float deepth, float heigh, float wide) {
    savedeepth = deepth;
    saveHeigh = heigh;
    savewide = wide;
    tempWide = wide;
}

/// Only the first role that it meets is ever followed.
bool UICamera::FindTarget() {
    if (!lookTarget && !isFindTarget && Player::self) {
        isFindTarget = true;
        lookTarget = Player::self->Owner();
        // Jumps at once, so that the view does not glide in from afar.
        Owner().SetPosition(FollowPoint());
    }
    return static_cast<bool>(lookTarget);
}

void UICamera::HoldAtDoors() {
    const float targetZ = lookTarget->Position().z;
    if (targetZ <= CurDoorSPos.z || targetZ >= CurDoorEPos.z) {
        return;
    }
    const auto [upperLeft, upperRight, lowerLeft, lowerRight] = getCornersPos();
    const float lead = Owner().Position().z - targetZ;
    if (CurDoorSPos.z >= upperLeft.z) {
        // With savewide 4 and the camera at 10, a target at 5 leads to a hold (5 > 4), and one at
        // 7 to a release.
        Hold(lead > savewide);
    }
    if (CurDoorEPos.z - upperRight.z <= kEndDoorMargin) {
        // The mirror case: here a target at 7 holds the camera. If both limits are in range, this
        // answer stands.
        Hold(lead < savewide);
    }
}

void UICamera::Hold(bool isHeld) {
    isLockScene = isHeld;
    // While held, the offset is the present gap, so FollowPoint yields the camera's own z.
    tempWide = isHeld ? Owner().Position().z - lookTarget->Position().z : savewide;
}

Vec3 UICamera::FollowPoint() const {
    return lookTarget->Position() + Vec3(savedeepth, saveHeigh, tempWide);
}
