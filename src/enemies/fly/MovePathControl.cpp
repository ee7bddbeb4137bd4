/*
 * Moves a flier by letting it copy a path object that is spawned from a pool and runs on its own.
 * When a path ends, its callback starts the next entry of the list, and after the last one the
 * flier disappears. A path point or a virus can replace the path with a `MoveTracker`, which
 * steers toward the plane. `beTargetDead` stops all of this until the object is enabled again.
 */
#include "enemies/fly/MovePathControl.h"

#include "enemies/fly/Hazards.h"
#include "enemies/fly/MovePathInformation.h"
#include "enemies/fly/ObjectBase.h"
#include "enemies/fly/SpecialEnemy.h"
#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "player/plane/FollowC.h"
#include "state/Data.h"
#include "world/paths/PathController.h"
#include "world/paths/PathPointItem.h"

RECORD(MovePathInformation, FIELDS(moveSpeed, moveASpeed));
REGISTER(MovePathControl, Component, STATE(movePath, moveSpeed, movePathI, curPathCon, lastPathPos, beTargetDead));

MoveTracker::MoveTracker(const MovePathInformation& info) {
    moveSpeed = info.moveSpeed;
    moveASpeed = info.moveASpeed;
    targetParentTF = info.targetParentTF;
}

void MoveTracker::SetInit(Ref<Object> parentTF, Ref<Object> trackerTF) {
    targetParentTF = parentTF;
    trackerTargetTF = trackerTF;
    tarckerObj = trackerTF ? trackerTF->Get<ObjectBase>() : nullptr;
    // Remembers on which side the target starts, so that `Update` can tell when the flier has
    // passed it.
    BeLeft = trackerTF && trackerTF->Position().z < parentTF->Position().z;
    BeLostTracker = false;
}

void MoveTracker::Update() {
    if (!targetParentTF) {
        return;
    }
    if (moveASpeed != 0) {
        moveSpeed += moveASpeed * Tool::deltaTime;
    }
    if (!BeLostTracker && trackerTargetTF) {
        const Vec3 toTarget = trackerTargetTF->Position() - targetParentTF->Position();
        // Once passed, the target is given up for good and the flier keeps its last heading
        // instead of turning back. From z 10 toward a target at z 4, `BeLeft` is true and
        // `toTarget.z` is -6; at z 3 it is 1, and tracking ends.
        if ((BeLeft && toTarget.z > 0) || (!BeLeft && toTarget.z < 0)) {
            BeLostTracker = true;
        } else {
            targetParentTF->SetRotation(LookRotation(toTarget));
        }
    }
    targetParentTF->MoveBy(targetParentTF->Forward() * (moveSpeed * Tool::deltaTime));
}

bool MoveTracker::BeCheckMoveEnd() {
    if (tarckerObj && tarckerObj->isDead) {
        // Stays set, so the target's death still counts if `isDead` is cleared later.
        beTargetDead = true;
    }
    return beTargetDead;
}

void MovePathControl::OnCreate() {
    myTF = Owner();
    // Used below without a check, so the flier needs an `ObjectBase` on the same object.
    // `virusBuff` is null for fliers that are not viruses.
    myObjBase = Get<ObjectBase>();
    virusBuff = Get<VirusBuff>();
}

void MovePathControl::OnEnable() {
    movePathI = 0;
    moveSpeed = 0;  // nothing moves it before its paths are given
    curPathCon = nullptr;
    movePathCon.reset();
    beTargetDead = false;
    lastPathPos = kZero;
}

void MovePathControl::OnDisable() {
    movePathCon.reset();
    SetPathEnd();
}

void MovePathControl::SetInit(const List<AddMovePath>& paths) {
    movePath = paths;
    if (movePath.Count() == 0) {
        Log::Error("{} was given no path, and stays where it came", myTF->Name());
        return;
    }
    // Starts at the current `movePathI`, which is reset in `OnEnable` and not here.
    SetPathControl();
}

void MovePathControl::SetPathControl() {
    const AddMovePath& entry = movePath[movePathI];
    // An entry without a path ends the sequence, since moving on depends on the end callback of a
    // running path.
    if (!entry.movePath) {
        Log::Info("小怪路径为空，请检查");
        return;
    }
    // The path runs through the centre of the collider, not the flier's origin: at y 3 with a
    // centre of 0.5, it starts at 3.5.
    const Vec3 start = myTF->Position() + myObjBase->capsuleColliderCenterV3;
    const Ref<Object> path = Data::self->pathPool->SetSpawn(entry.movePath, start, Euler(entry.startAngle));
    curPathCon = path->GetInChildren<PathController>();
    // Counted from where it was spawned, so that a drifting flier does not jump onto its next path.
    lastPathPos = start;
    // A drift along z that `Update` adds to the movement of the path or tracker.
    moveSpeed = entry.moveSpeed;
    myTF->SetLocalScale(entry.BeRotationTargetPath ? Vec3{1, 1, -1} : Vec3{1, 1, 1});
    curPathCon->SetTargetParent(myTF, entry.BeRotationTargetPath);
    curPathCon->SetStartPathMove();
    curPathCon->SetOnEndCallback([self = Ref<MovePathControl>(this)] {
        if (self) {
            self->OnPathEnd();
        }
    });
    curPathCon->SetOnPointCallBack([self = Ref<MovePathControl>(this)](PathPointItem& point) {
        if (self) {
            self->OnPointReached(point);
        }
    });
}

void MovePathControl::OnPathEnd() {
    // Must come before `SetPathControl`, which overwrites `curPathCon` and would leave the old
    // path shown.
    SetPathEnd();
    ++movePathI;
    // With two paths, the first end gives index 1 and starts the second; the next gives 2, and the
    // flier disappears.
    if (movePathI < movePath.Count()) {
        SetPathControl();
    } else {
        myObjBase->SetDisappear();
    }
}

void MovePathControl::OnPointReached(PathPointItem& point) {
    // Tracking ends the path, so `curPathCon` may be null in the steps that follow.
    if (point.BeTracker) {
        SetTracker(point.pathTracker);
    }
    if (point.BeChangeAni) {
        CheckChangeAnimaPoint(point.changeAnimaType);
    }
    if (point.BeSpecialDialogAni) {
        if (const Ref<SpecialEnemy> special = Get<SpecialEnemy>()) {
            special->SetDialogAni();
        }
    }
}

void MovePathControl::CheckChangeAnimaPoint(const ChangeAnimaType& type) {
    using State = ObjectBase::StateEnum;
    // A special enemy takes `enemyState` and flies on; of the others, only a boss reacts, with
    // `bossState`.
    if (const Ref<SpecialEnemy> special = Get<SpecialEnemy>()) {
        special->SetAnimParam(type.enemyState);
        return;
    }
    if (myObjBase->objEnum != ObjectEnum::OBJ_Boss) {
        return;
    }
    myObjBase->PathControl(type.bossState, type.index);
    const bool holdsThePath =
        type.bossState == State::Attack || type.bossState == State::Happy || type.bossState == State::AttackStart;
    if (holdsThePath && curPathCon) {
        // The boss's own behaviours let it go on.
        curPathCon->SetStop(true);
    }
}

void MovePathControl::SetStop(bool stop) {
    if (curPathCon) {
        curPathCon->SetStop(stop);
    }
}

void MovePathControl::SetPathEnd() {
    if (!curPathCon) {
        return;
    }
    const Ref<PathController> ended = curPathCon;
    // Cleared before hiding, so that a call back into this method finds nothing left to end.
    curPathCon = nullptr;
    ended->Owner().Hide();
}

void MovePathControl::SetTargetDead() {
    SetPathEnd();
    beTargetDead = true;
}

void MovePathControl::SetTracker(const MovePathInformation& info) {
    // `Update` prefers a path to a tracker, so the path has to go first.
    SetPathEnd();
    auto tracker = std::make_shared<MoveTracker>(info);
    movePathCon = tracker;
    if (!FollowC::self) {
        return;
    }
    const Ref<Object> plane = FollowC::self->Owner();
    if (!virusBuff) {
        tracker->SetInit(myTF, plane);
        return;
    }
    virusBuff->buffIndex = FollowC::self->GetBuffTarget();
    const List<Ref<Object>>& points = FollowC::self->buffPoints;
    // An index outside the list becomes -1, the plane itself. Steering and the virus's own
    // distance check then use the same target.
    if (!points.HasIndex(virusBuff->buffIndex)) {
        virusBuff->buffIndex = -1;
    }
    tracker->SetInit(myTF, virusBuff->buffIndex < 0 ? plane : points[virusBuff->buffIndex]);
    virusBuff->SetTarget();
}

void MovePathControl::Update() {
    if (beTargetDead) {
        return;
    }
    // Death is noticed here once; after that the flag above ends each update early, the drift
    // included.
    if (myObjBase->isDead) {
        SetPathEnd();
        beTargetDead = true;
        return;
    }
    if (curPathCon) {
        FollowPath();
    } else if (movePathCon) {
        movePathCon->Update();
    }
    if (moveSpeed != 0) {
        Tool::SetPositionZ(*myTF, myTF->Position().z + moveSpeed * Tool::deltaTime);
    }
}

void MovePathControl::FollowPath() {
    const Vec3 position = curPathCon->Owner().Position();
    // `kZero` means there is no earlier position, so the flier is placed on the path, less its
    // collider centre. Otherwise it takes just the path's last step, which preserves its drift: a
    // path going from z 20 to 19.8 moves it by -0.2.
    if (lastPathPos == kZero) {
        myTF->SetPosition(position - myObjBase->capsuleColliderCenterV3);
    } else {
        myTF->MoveBy(position - lastPathPos);
    }
    lastPathPos = position;
    if (curPathCon->BeRotationTargetPath) {
        myTF->SetLocalEulerAngles(curPathCon->Owner().LocalEulerAngles());
    }
}
