/*
 * Takes the tank over at a trigger, drives it along the points of trunPath and hands it back
 * facing along x. OnTriggerEnter freezes the physics and hangs the switched-off camera on the
 * tank, then picks one of two drives. With useTime a single tween runs the path and its completion
 * calls Comeplete; otherwise LateUpdate calls TrunPlayer every frame until the points run out, and
 * calls Comeplete on a later frame. Comeplete undoes the preparations and sets the directions for
 * the new stretch.
 */
#include "world/mechanisms/ActivePlayerTrun.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "framework/base/WDebug.h"
#include "hud/GamePanel.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"
#include "world/mechanisms/ActivatePig.h"
#include "world/mechanisms/PlayerSide.h"
#include "world/paths/WalkPathControl.h"

REGISTER(ActivePlayerTrun, Component, FIELDS(trunPath, useTime, selfSpeed, realSpeed, pigTrigger, DoorS, DoorE),
         STATE(curIndex, distance, isTrun, isTriggered, startTrun, endTrun), CALLS(Comeplete));

namespace {

/// The steering looks this many steps ahead.
constexpr float kSteeringReach = 10;

/// Along the level once it has turned.
const Vec3 kTurnedAngles{0, 270, 0};
const Vec3 kTurnedCameraAngles{0, 180, 0};
constexpr float kPartnerTurnSeconds = 1.5f;

// Compares plain numbers, so 0 and 360 count as different although they are the same direction;
// that merely sets the angles once more.
bool Differ(Vec3 angles, Vec3 others) {
    constexpr float kTolerance = 0.001f;
    return Distance(angles, others) > kTolerance;
}

Vec3 PositionOf(const Ref<Object>& door) {
    return door ? door->Position() : kZero;
}

}  // namespace

void ActivePlayerTrun::OnTriggerEnter(Collider& other) {
    if (isTriggered || !PlayerSide::Has(other) || !Player::self) {
        return;
    }
    if (pigTrigger) {
        for (const Ref<MonsterPig>& pig : pigTrigger->threePigList) {
            pigTrigger->Release(pig);
        }
    }
    // The HUD only steps aside: the level's clock, counts and music go on.
    if (GamePanel::self) {
        GamePanel::self->SetAside(true);
    }
    isTriggered = true;
    Player& tank = *Player::self;
    tank.SetState(Player::StateEnum::Rushing);
    // A kinematic body is not moved by forces or gravity, which would otherwise disturb the
    // scripted drive.
    tank.thisRigidbody->isKinematic = true;
    CameraMgr& camera = *CameraMgr::self;
    // Disabling CameraMgr stops its following, so the camera simply rides and turns with the tank
    // as its child.
    camera.SetEnabled(false);
    camera.Owner().SetParent(tank.Owner(), Keep::World);
    if (useTime) {
        UseTimeMove();
    } else {
        startTrun = true;
    }
}

void ActivePlayerTrun::LateUpdate() {
    if (useTime || endTrun) {
        return;
    }
    // TrunPlayer clears startTrun when it is done. The next pass then lands in the second branch,
    // and endTrun, set by Comeplete, bars any further one.
    if (startTrun) {
        TrunPlayer();
    } else if (isTriggered) {
        Comeplete();
    }
}

void ActivePlayerTrun::TrunPlayer() {
    const List<Vec3>& points = trunPath->pointPath;
    if (curIndex >= points.Count() || !Player::self) {
        startTrun = false;
        return;
    }
    Object& tank = Player::self->Owner();
    const float step = realSpeed * Tool::deltaTime;
    tank.Translate(kForward * step);
    const Vec3 point = points[curIndex];
    distance = Distance(tank.Position(), point);
    // The aim lies on the straight line to the waypoint, so the tank faces the waypoint itself;
    // the fraction only shifts the aim along that line.
    const Vec3 aim = Lerp(tank.Position(), point, step);
    WDebug::WLog("转向差值", aim);
    tank.LookAt(aim);
    // A waypoint counts as passed only after it has first been seen beyond the reach. At speed 20
    // and a frame of 0.02 seconds a step is 0.4 and the reach is 4: at distance 10 isTrun goes on,
    // and at 4 or less the index moves to the next point.
    if (isTrun) {
        if (step * kSteeringReach >= distance) {
            isTrun = false;
            ++curIndex;
        }
    } else if (step * kSteeringReach < distance) {
        isTrun = true;
        if (tank.Position().x < point.x) {
            curIndex = trunPath->GetChangeDirectionPoint(curIndex, realSpeed);
        }
    }
}

void ActivePlayerTrun::UseTimeMove() {
    tw = Tween::Path(Player::self->Owner(), trunPath->pointPath, selfSpeed, {.lookAhead = 0.1f})
             .SetSpeedBased()
             .SetEase(Ease::Linear)
             .OnWaypoint(Guarded([this](int pointIndex) { SpeedUpAt(pointIndex); }))
             .OnComplete(Guarded([this] { Comeplete(); }));
}

void ActivePlayerTrun::SpeedUpAt(int pointIndex) {
    for (const SpeedSplit& split : trunPath->speedSplitPoint) {
        if (split.splitIndex == pointIndex) {
            WDebug::WLog(selfSpeed);
            // The scale is relative to the tween's base speed, so splits do not add up. With
            // selfSpeed 20, a split of 30 gives 1.5 and a later one of 10 gives 0.5.
            tw.SetTimeScale(split.splitSpeed / selfSpeed);
        }
    }
}

void ActivePlayerTrun::Comeplete() {
    WDebug::WLog("结束玩家转弯");
    endTrun = true;
    Data::self->isPlayerTrunX = true;
    CameraMgr& camera = *CameraMgr::self;
    camera.Owner().Show();
    // The camera must leave the tank before the tank's angles are set below, or it would be turned
    // along with it.
    camera.Owner().SetParent(nullptr, Keep::World);
    camera.SetEnabled(true);
    if (Differ(camera.Owner().EulerAngles(), kTurnedCameraAngles)) {
        camera.Owner().SetEulerAngles(kTurnedCameraAngles);
    }
    // With the default flag the camera takes its own doors, whatever these are.
    camera.SetDoor(true, PositionOf(DoorS), PositionOf(DoorE));
    if (GamePanel::self) {
        GamePanel::self->SetAside(false);
    }
    if (Player::self) {
        Player& tank = *Player::self;
        // Comeplete can also be called by name while the path tween still runs; the tween must not
        // go on moving a tank that is back under control.
        Tween::KillAll(tank.Owner());
        tank.SetState(Player::StateEnum::RushEnd, true);
        tank.thisRigidbody->isKinematic = false;
        if (Differ(tank.Owner().LocalEulerAngles(), kTurnedAngles)) {
            tank.Owner().SetLocalEulerAngles(kTurnedAngles);
        }
    }
    // The partner may be gone: tank 5's merge and the trials take it away.
    if (FollowC::self && Differ(FollowC::self->Owner().LocalEulerAngles(), kTurnedAngles)) {
        Tween::RotateLocal(FollowC::self->Owner(), kTurnedAngles, kPartnerTurnSeconds);
    }
}
