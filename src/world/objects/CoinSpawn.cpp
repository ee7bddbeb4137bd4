/*
 * Takes a spawner through three phases in Update: it creates a moving point, lays coins where that
 * point is until the path tween completes, and then drifts backwards. movePointTF and isSpawnOver
 * together tell the phase, and OnEnable and OnDisable reset them for the next showing.
 */
#include "world/objects/CoinSpawn.h"

#include "engine/reflect/Register.h"
#include "flow/fly/FlyShootModel.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "state/Data.h"

REGISTER(CoinSpawn, PathBase, FIELDS(CoinObj, CoinSpawnCd, moveSpeed, lifeTm), STATE(speed, isSpawnOver));

void CoinSpawn::OnLoaded(const Json& source) {
    if (pathPointTFs.empty()) {
        pathPointTFs = Owner().Children();
    }
    // With fewer than two points it is a spawner that never starts: it lays nothing and stays where it is.
    if (!CoinObj) {
        source.Fail("needs a coin");
    }
}

void CoinSpawn::OnEnable() {
    isSpawnOver = false;
    destoryTm = Tool::time + lifeTm;
    speed = moveSpeed;
    if (FlyShootModel::self) {
        FlyShootModel::self->AddToCoinSpawn(this);
    }
}

void CoinSpawn::OnDisable() {
    DropMovePoint();
    if (FlyShootModel::self) {
        FlyShootModel::self->RemoveFromCoinSpawn(this);
    }
}

void CoinSpawn::Update() {
    if (pathPointTFs.Count() < 2) {
        return;
    }
    // Tested before the phases, so the life can end in any of them: with lifeTm 5 and duation 8
    // the spawner hides while its path is unfinished.
    if (Tool::time >= destoryTm) {
        Owner().Hide();
    } else if (isSpawnOver) {
        Owner().Translate(-kForward * (speed * Tool::deltaTime));
    } else if (!movePointTF) {
        // This frame only sets the point off; the first coin is laid in a later Update.
        StartPath();
    } else if (Tool::time >= curCoinSpawnTime) {
        Data::self->objectPool->SetSpawn(CoinObj, movePointTF->Position(), kNoRotation, Owner());
        curCoinSpawnTime = Tool::time + CoinSpawnCd;
    }
}

void CoinSpawn::StartPath() {
    movePointTF = Object::Create("MovePoint", Owner());
    SetPathMove(movePointTF).OnComplete(Guarded([this] {
        DropMovePoint();
        isSpawnOver = true;
    }));
}

// Called both when the path completes and when the spawner is disabled. The tween is killed before
// its object is destroyed, so that it has no destroyed target to move, and clearing the reference
// makes a second call do nothing.
void CoinSpawn::DropMovePoint() {
    if (movePointTF) {
        Tween::KillAll(movePointTF);
        movePointTF->Destroy();
        movePointTF = nullptr;
    }
}
