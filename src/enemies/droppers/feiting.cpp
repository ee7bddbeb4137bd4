/*
 * Flies an airship in a straight line and drops pooled monsters from it at a fixed interval.
 * Enabling it picks the direction and adds one to the attacker count, which disabling takes back.
 * Nothing moves until the game has started; after that, each update moves it, checks the drop
 * timer and recycles it once its tail is out of view.
 */
#include "enemies/droppers/feiting.h"

#include "enemies/base/Enemy.h"
#include "engine/reflect/Register.h"
#include "flow/chapters/ChapterMgr.h"
#include "framework/base/Tool.h"
#include "framework/pool/Pool.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"

REGISTER(feiting, Component, FIELDS(speed, flyHeight, monsters, throwpoint, tail, monsterNum, throwCD),
         STATE(spawnTm, throwedNum, isCanThrow, isFaceRight), CALLS(ThrowMonsters));

void feiting::OnCreate() {
    myTF = Owner();
}

void feiting::OnEnable() {
    throwedNum = 0;
    isCanThrow = false;
    Tool::SetPositionY(*myTF, myTF->Position().y + flyHeight);
    // A scene that is still loading has no tank yet; the level starts at low z.
    const float towardTank = Player::self ? Player::self->Owner().Position().z - myTF->Position().z : -1;
    // Just the sign of z matters: a tank at z 10 and an airship at z 40 give -30, so it faces -z.
    myTF->SetRotation(LookRotation({0, 0, towardTank}));
    // One that flies toward the far end of the level would never pass the left edge.
    isFaceRight = myTF->Forward().z > 0;
    Data::self->curAttakEnemyNum += 1;
}

void feiting::OnDisable() {
    // `Data` may already be gone when the scene is torn down.
    if (Data::self) {
        Data::self->curAttakEnemyNum -= 1;
    }
}

void feiting::Update() {
    if (!ChapterMgr::self || !ChapterMgr::self->GameStart) {
        return;
    }
    myTF->Translate(kForward * (speed * Tool::deltaTime));
    CheckThrow();
    if (HasLeftTheView()) {
        Pool::SetRecycleOrDestroy(Owner());
    }
}

void feiting::CheckThrow() {
    if (!isCanThrow && throwpoint && CameraMgr::self && CameraMgr::self->IsInCameraViewZ(throwpoint->Position().z, 0)) {
        isCanThrow = true;
        // Seen at time 20 with `throwCD` 3, the hatch drops at 23, then at 26.
        spawnTm = Tool::time + throwCD;
    }
    if (isCanThrow && Tool::time >= spawnTm) {
        spawnTm = Tool::time + throwCD;
        ThrowMonsters();
    }
}

bool feiting::HasLeftTheView() const {
    if (!tail || !CameraMgr::self) {
        return false;
    }
    const ViewCorners corners = CameraMgr::self->getCornersPos();
    const float tailZ = tail->Position().z;
    return isFaceRight ? tailZ > corners[1].z : tailZ < corners[0].z;
}

void feiting::ThrowMonsters() {
    // The hatch can still be in view after the last drop and set `isCanThrow` again, so this count
    // is what ends the drops.
    if (!monsters || throwedNum >= monsterNum) {
        return;
    }
    throwedNum += 1;
    const Ref<Object> monster = Data::self->objectPool->SetSpawn(monsters, throwpoint->Position());
    monster->Show();
    if (const Ref<Enemy> enemy = monster->Get<Enemy>()) {
        enemy->SpawnInit();
    }
    if (throwedNum >= monsterNum) {
        isCanThrow = false;
    }
}
