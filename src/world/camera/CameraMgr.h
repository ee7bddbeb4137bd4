#pragma once

#include <array>
#include <utility>

#include "engine/scene/Component.h"
#include "framework/base/Tool.h"

class Camera;

/// The camera of a level. It follows the tank, stops at the doors that bound the present stretch, and tells everybody
/// where the edges of the view lie. The view's right is +z, so the upper left corner has the smaller z.
class CameraMgr : public Component {
public:
    enum class ShakeType { shakeType1, shakeType2 };
    enum class CameraPos { X, Y, Z };

    static inline Ref<CameraMgr> self;

    // Set by content

    Ref<Object> doorS;  // the doors at the level's start and end
    Ref<Object> doorE;
    Ref<Object> ShakeScreenCamera;  // these shake the picture while shown, and hide themselves
    Ref<Object> ShakeScreenCamera2;
    Ref<Object> SkillCamera;
    Ref<Object> lookTarget;  // the tank, unless content or SetFollowTarget names another
    Ref<Object> gamePanel;   // the HUD of a scene that is started on its own; the usual one if empty
    float Oriheigh = 0;      // the usual offset from the target: y, z and x
    float Oriwide = 0;
    float Orideepth = 0;
    float cameraDampSpeed = 10;

    // How it stands

    Ref<Camera> thisCamera;
    Vec3 CurDoorSPos;  // only their z counts
    Vec3 CurDoorEPos;
    Vec3 curMoveV3;        // over the last frame; zero while locked
    float savedeepth = 0;  // the present offset. Its depth is that of the view plane in all queries.
    float savewide = 0;
    float saveHeigh = 0;
    float tempWide = 0;  // savewide, except while locked

    // The view's extent as of the first sight of the tank or the end of the last SetCameraMove.
    float TheCameraZArea = 0;
    float TheCameraYArea = 0;
    float TheCameraXArea = 0;

    std::array<float, 2> AreaLeftPos{};  // the view's lowest y and lowest z at the last query

    bool isCanMove = true;
    bool isFindTarget = false;
    bool isLockScene = false;   // held at a door
    bool isSceneStart = false;  // the scene was started without the game's state

    // The view

    ViewCorners GetCorners(float distance);
    ViewCorners getCornersPos() { return GetCorners(savedeepth); }

    /// Whether a coordinate lies in the view, widened by `distance`. No z does while the camera is switched off.
    bool IsInCameraViewZ(float posZ, float distance);
    bool IsInCameraViewY(float posY, float distance);
    bool IsInCameraViweX(float posX, float distance);
    /// The lower and the higher end of the view along x (a level that runs along x) or along z.
    std::pair<float, float> ViewEnds(bool alongX);

    /// The view's extent along an axis, now.
    float GetGameraPosDis(CameraPos pos);
    /// Where the view ends ahead, now.
    float ViewEndZ();

    // Directing it

    void SetDoor(bool isDefault, Vec3 doorSPos = kZero, Vec3 doorEPos = kZero);

    /// Glides to a new offset in `tm` seconds, during which the player has no control.
    void SetCameraMove(bool isDeafult, float deepth, float heigh, float Twide, float tm);

    /// Looks from another place, and comes back after `stayTm` unless that is negative. A zero `rot` keeps the angle.
    void MoveToTarget(Vec3 pos, Vec3 rot, float stayTm, float goTm, float backTm, bool isStopCamera);

    void shakeScreen(ShakeType shakeType);
    void SetFollowTarget(Ref<Object> targetTF) { lookTarget = targetTF; }
    void SetSkillCamera(bool isShow);

    /// Jumps to where following would take it.
    void SetMoveToLookTarget();

    Routine DelayHidePanel(Ref<Object> panel);

private:
    void OnLoaded(const Json& source) override;
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    Vec3 FollowGoal() const;
    void StoreViewAreas();
    void MoveCameraPos();
    void LockAtDoors();
    void EndCameraMove();
    void ReturnFromLook(float backTm);

    /// Makes up the game's state for a scene that is started on its own.
    void ZhiJieYunXin();

    Vec3 lastPositonV3;
    Vec3 anglesBeforeLook;
    bool isTurnedByLook = false;
};
