/*
 * Keeps the level's camera at an offset from its target and works out the edges of the view from
 * the lens. LateUpdate adopts the tank as target if none is set, then LockAtDoors decides whether
 * a door holds the camera before MoveCameraPos eases it on. SetCameraMove and MoveToTarget take
 * over with tweens: the flag isCanMove keeps following off meanwhile, and their completion
 * callbacks turn it on again. The saved offsets tie the two modes together, since both following
 * and the view queries read them.
 */
#include "world/camera/CameraMgr.h"

#include "engine/animation/Tween.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "framework/base/WDebug.h"
#include "hud/settle/PanelEndLessGetTreasure.h"
#include "player/tank/Player.h"
#include "state/Data.h"

ENUM(CameraMgr::ShakeType, shakeType1, shakeType2);
ENUM(CameraMgr::CameraPos, X, Y, Z);
REGISTER(CameraMgr, Component,
         FIELDS(doorS, doorE, ShakeScreenCamera, ShakeScreenCamera2, SkillCamera, lookTarget, gamePanel, Oriheigh,
                Oriwide, Orideepth, cameraDampSpeed),
         STATE(self, CurDoorSPos, CurDoorEPos, curMoveV3, savedeepth, savewide, saveHeigh, tempWide, TheCameraZArea,
               TheCameraYArea, TheCameraXArea, isCanMove, isFindTarget, isLockScene, isSceneStart),
         CALLS(SetDoor, SetCameraMove, MoveToTarget, shakeScreen, SetSkillCamera, SetMoveToLookTarget,
               GetGameraPosDis));

namespace {

// These index ViewCorners, so they must keep the order in which GetCorners fills it.
enum Corner { kUpperLeft, kUpperRight, kLowerLeft };

/// An end door this far beyond the view's edge already stops the camera.
constexpr float kEndDoorMargin = 1;
constexpr float kPanelSeconds = 5;

bool IsTankDrivingIn() {
    return Player::self->curStateType == Player::StateEnum::ShowTankCome;
}

bool IsBetween(float value, float low, float high, float margin) {
    return low - margin <= value && value <= high + margin;
}

}  // namespace

// Later code uses both doors and SkillCamera without a null check, so a scene that lacks one is
// refused on loading.
void CameraMgr::OnLoaded(const Json& source) {
    if (!Has<Camera>() || Owner().Tag() != "MainCamera") {
        source.Fail("belongs on the camera that is tagged MainCamera");
    }
    if (!doorS || !doorE || !SkillCamera) {
        source.Fail("needs doorS, doorE and SkillCamera");
    }
}

void CameraMgr::OnCreate() {
    self = this;
    thisCamera = Get<Camera>();
    isCanMove = true;
    ZhiJieYunXin();
}

void CameraMgr::Start() {
    // The offsets have to be in place before SetDoor, which copies savewide into tempWide.
    savewide = Oriwide;
    savedeepth = Orideepth;
    saveHeigh = Oriheigh;
    // Without this the first Update would report the camera's whole position as one frame's
    // movement.
    lastPositonV3 = Owner().Position();
    SetDoor(true);
}

// Following moves the camera in LateUpdate, so the shift measured here includes the follow step of
// the frame before.
void CameraMgr::Update() {
    const Vec3 position = Owner().Position();
    curMoveV3 = isLockScene ? kZero : position - lastPositonV3;
    lastPositonV3 = position;
}

void CameraMgr::LateUpdate() {
    if (!lookTarget) {
        if (isFindTarget || !Player::self) {
            return;
        }
        lookTarget = Player::self->Owner();
        // The tank is adopted once. If lookTarget becomes empty later, the camera stays where it
        // is until a new target is named.
        isFindTarget = true;
        SetMoveToLookTarget();
        StoreViewAreas();
    }
    if (isCanMove) {
        MoveCameraPos();
    }
}

ViewCorners CameraMgr::GetCorners(float distance) {
    // While a skill or a boss has switched every main camera off, this one's lens still describes the view.
    const Ref<Camera> main = Camera::Main();
    const Camera& lens = main ? *main : *thisCamera;
    // At a field of view of 90 and a distance of 10, tan 45° is 1 and the half height is 10; an
    // aspect of 1.5 then makes the half width 15.
    const float halfHeight = distance * std::tan(lens.fieldOfView / 2 * Tool::angleToRadianConstant);
    const Vec3 up = Owner().Up() * halfHeight;
    const Vec3 right = Owner().Right() * (halfHeight * lens.Aspect());
    const Vec3 middle = Owner().Position() + Owner().Forward() * distance;
    const ViewCorners corners{middle - right + up, middle + right + up, middle - right - up, middle + right - up};
    AreaLeftPos = {corners[kLowerLeft].y, corners[kUpperLeft].z};
    return corners;
}

bool CameraMgr::IsInCameraViewZ(float posZ, float distance) {
    const ViewCorners corners = getCornersPos();
    return thisCamera->IsEnabled() && IsBetween(posZ, corners[kUpperLeft].z, corners[kUpperRight].z, distance);
}

bool CameraMgr::IsInCameraViewY(float posY, float distance) {
    const ViewCorners corners = getCornersPos();
    return IsBetween(posY, corners[kLowerLeft].y, corners[kUpperLeft].y, distance);
}

bool CameraMgr::IsInCameraViweX(float posX, float distance) {
    const ViewCorners corners = getCornersPos();
    // Which corner has the smaller x depends on the way the camera faces, so the two are sorted
    // first.
    const auto [low, high] = std::minmax(corners[kUpperLeft].x, corners[kUpperRight].x);
    return IsBetween(posX, low, high, distance);
}

std::pair<float, float> CameraMgr::ViewEnds(bool alongX) {
    const ViewCorners corners = getCornersPos();
    const int axis = alongX ? 0 : 2;
    return std::minmax(corners[kUpperLeft][axis], corners[kUpperRight][axis]);
}

// X is left minus right, so it is positive when x falls towards the view's right; Z is right minus
// left, positive when z grows that way.
float CameraMgr::GetGameraPosDis(CameraPos pos) {
    const ViewCorners corners = getCornersPos();
    switch (pos) {
        case CameraPos::X:
            return corners[kUpperLeft].x - corners[kUpperRight].x;
        case CameraPos::Y:
            return corners[kUpperLeft].y - corners[kLowerLeft].y;
        case CameraPos::Z:
            return corners[kUpperRight].z - corners[kUpperLeft].z;
    }
    return 0;
}

float CameraMgr::ViewEndZ() {
    return getCornersPos()[kUpperRight].z;
}

void CameraMgr::StoreViewAreas() {
    TheCameraXArea = GetGameraPosDis(CameraPos::X);
    TheCameraYArea = GetGameraPosDis(CameraPos::Y);
    TheCameraZArea = GetGameraPosDis(CameraPos::Z);
}

void CameraMgr::SetDoor(bool isDefault, Vec3 doorSPos, Vec3 doorEPos) {
    CurDoorSPos = isDefault ? doorS->Position() : doorSPos;
    CurDoorEPos = isDefault ? doorE->Position() : doorEPos;
    if (isDefault && Data::self && Data::self->endlessMode) {
        // No view edge comes near this z, so the end door never holds the camera in the endless
        // mode.
        CurDoorEPos.z = kMaxFloat;
    }
    // New doors also end a hold at the old ones, and the usual sideways offset applies again.
    tempWide = savewide;
    isLockScene = false;
}

// Needs a tank and a look target. With isDeafult set, the three offsets passed in are ignored.
void CameraMgr::SetCameraMove(bool isDeafult, float deepth, float heigh, float Twide, float tm) {
    isCanMove = false;
    if (!IsTankDrivingIn()) {
        WDebug::WLog("玩家失控_cameraMgr", Player::self->Owner().Name());
        Player::self->IsDisControl = true;
    }
    savedeepth = isDeafult ? Orideepth : deepth;
    saveHeigh = isDeafult ? Oriheigh : heigh;
    savewide = isDeafult ? Oriwide : Twide;
    // FollowGoal reads tempWide, so it must take the new value before the tween's goal is
    // computed. That goal is fixed here and does not follow a target that moves during the glide.
    tempWide = savewide;
    Tween::Move(Owner(), FollowGoal(), tm).OnComplete(Guarded([this] { EndCameraMove(); }));
}

void CameraMgr::EndCameraMove() {
    StoreViewAreas();
    isCanMove = true;
    // An active treasure panel keeps the tank without control even though the glide is over.
    if (!IsTankDrivingIn() && !PanelEndLessGetTreasure::bePanelActive()) {
        WDebug::WLog("重置玩家失控_cameraMgr", Player::self->Owner().Name());
        Player::self->IsDisControl = false;
    }
}

// With goTm 1, stayTm 2 and backTm 1, the camera arrives after 1 second, starts back after 3 and
// follows again after 4.
void CameraMgr::MoveToTarget(Vec3 pos, Vec3 rot, float stayTm, float goTm, float backTm, bool isStopCamera) {
    if (isStopCamera) {
        isCanMove = false;
    }
    // An older tween would go on pulling the camera towards its own goal.
    Tween::KillAll(Owner());
    Tween::Move(Owner(), pos, goTm).OnComplete(Guarded([this, isStopCamera] {
        // This can only switch following on. With isStopCamera set it leaves the flag alone, and
        // ReturnFromLook does the switching.
        isCanMove = isCanMove || !isStopCamera;
    }));
    if (!Near(rot, kZero)) {
        // A look that interrupts another one still owes the angle from before the first.
        if (!isTurnedByLook) {
            anglesBeforeLook = Owner().EulerAngles();
            isTurnedByLook = true;
        }
        Tween::Rotate(Owner(), rot, goTm);
    }
    if (stayTm >= 0) {
        After(stayTm + goTm, [this, backTm] { ReturnFromLook(backTm); });
    }
}

void CameraMgr::ReturnFromLook(float backTm) {
    if (isTurnedByLook) {
        Tween::Rotate(Owner(), anglesBeforeLook, backTm).OnComplete(Guarded([this] { isTurnedByLook = false; }));
    }
    // The goal is taken once, from where the tank stands as the return begins. Ordinary following
    // closes any gap that is left.
    const Vec3 goal = Player::self->Owner().Position() + Vec3(savedeepth, saveHeigh, savewide);
    Tween::Move(Owner(), goal, backTm).OnComplete(Guarded([this] {
        isCanMove = true;
        Player::self->IsDisControl = false;
    }));
}

void CameraMgr::shakeScreen(ShakeType shakeType) {
    if (const Ref<Object> shake = shakeType == ShakeType::shakeType1 ? ShakeScreenCamera : ShakeScreenCamera2) {
        shake->Show();
    }
}

void CameraMgr::SetSkillCamera(bool isShow) {
    SkillCamera->SetActive(isShow);
}

void CameraMgr::SetMoveToLookTarget() {
    Owner().SetPosition(FollowGoal());
}

Routine CameraMgr::DelayHidePanel(Ref<Object> panel) {
    co_await Seconds(kPanelSeconds);
    panel->Hide();
}

Vec3 CameraMgr::FollowGoal() const {
    return lookTarget->Position() + Vec3(savedeepth, saveHeigh, tempWide);
}

void CameraMgr::MoveCameraPos() {
    if (!thisCamera->IsEnabled()) {
        return;
    }
    // This comes first so that the step below already obeys a hold that begins or ends in this
    // frame.
    LockAtDoors();
    if (!isLockScene && !Data::self->isGameWin) {
        // At a damp speed of 10, a frame of 0.02 seconds closes a fifth of the remaining distance.
        Owner().SetPosition(Lerp(Owner().Position(), FollowGoal(), cameraDampSpeed * Tool::deltaTime));
    }
}

// Holds the camera while following would draw it past a door, and releases it once the target has
// caught up. Outside the doors, or with neither edge of the view at one, the present state stays
// as it is.
void CameraMgr::LockAtDoors() {
    const float targetZ = lookTarget->Position().z;
    if (targetZ <= CurDoorSPos.z || targetZ >= CurDoorEPos.z) {
        return;
    }
    const float cameraZ = Owner().Position().z;
    const auto holdIf = [&](bool isDrawnToDoor) {
        isLockScene = isDrawnToDoor;
        // While held, tempWide is the actual distance to the tank, so a FollowGoal computed for
        // the tank keeps the camera's z.
        tempWide = isDrawnToDoor ? cameraZ - Player::self->Owner().Position().z : savewide;
    };
    const ViewCorners corners = getCornersPos();
    // Say savewide is 4, the camera is at z 16 and the target at 10. The gap of 6 means that
    // following would pull back to 14, so the camera holds; at target z 12 the gap is 4 and it
    // lets go.
    if (CurDoorSPos.z >= corners[kUpperLeft].z) {
        holdIf(cameraZ - targetZ > savewide);
    }
    // The mirror case: with the camera at 90 and the target at 88, the gap of 2 is below 4, so
    // following would push on towards the end door.
    if (CurDoorEPos.z - corners[kUpperRight].z <= kEndDoorMargin) {
        holdIf(cameraZ - targetZ < savewide);
    }
}
