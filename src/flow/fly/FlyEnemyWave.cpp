/*
 * Spawns the sky's fliers in sub-waves and decides when the sky is won. FlyEnemyWave waits out the
 * waitTime of the next sub-wave and shows its object; that FlyEnemyWaveCreat then spawns its
 * entries on its own clock and raises beWaveCreatOver once they are gone, which lets the wait for
 * the one after begin. The sub-waves share the static enemyList, so its count is right for one
 * running sub-wave at a time. FlyEnemyWave stands still unless FlyShootModel is in Fly_Run. The
 * last sub-wave and the distance goal of ReachEndFlyMode both end in WinFly.
 */
#include "flow/fly/FlyEnemyWave.h"

#include <cmath>

#include "enemies/bosses/BossFly.h"
#include "enemies/bosses/Virus.h"
#include "enemies/fly/MovePathControl.h"
#include "enemies/fly/ObjectBase.h"
#include "engine/reflect/Register.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/fly/FlyShootModel.h"
#include "framework/base/Tool.h"
#include "framework/base/WDebug.h"
#include "framework/pool/Pool.h"
#include "player/plane/FollowC.h"
#include "state/Data.h"
#include "world/mechanisms/StartFly.h"
#include "world/objects/CoinSpawn.h"

RECORD(EnemyInitial, FIELDS(enemyObj, NextTime, beDeadCreat, CreatPositionOfViewX, CreatPositionOfViewY, movePaths));
REGISTER(FlyEnemyWaveCreat, Component, FIELDS(waitTime, enemyCreats),
         STATE(enemyList, curEnemyCreatIndex, curWaitTime, NextWaitTime, beDeadCreatObj, beWaveCreatOver, timeAdd));
REGISTER(FlyEnemyWave, Component, FIELDS(enemyCreatWaves), STATE(flyTime, curEnemyWaveIndex, addSpeed));
REGISTER(ReachEndFlyMode, Component, FIELDS(targetDis, speed, accelerate), STATE(curDis, isReachEnd, lastDis));

// Sub-waves

void FlyEnemyWaveCreat::AddCreateFlyEnemy(Ref<Object> obj) {
    enemyList.push_back(obj);
}

void FlyEnemyWaveCreat::RemoveFlyEnemy(Ref<Object> obj) {
    enemyList.Remove(obj);
}

void FlyEnemyWaveCreat::OnEnable() {
    curEnemyCreatIndex = 0;
    curWaitTime = 0;
    // Zero lets the first entry spawn on the first Update; each later entry waits for the NextTime
    // of the one before it.
    NextWaitTime = 0;
    timeAdd = 1;
    DeadBiontObj = nullptr;
    beDeadCreatObj = false;
    beWaveCreatOver = false;
    enemyList.clear();
}

void FlyEnemyWaveCreat::Update() {
    // While a flier holds the queue, curWaitTime stands still, so the full NextTime still follows
    // its end: with NextTime 3 and a death 10 seconds after the spawn, the next one comes at about
    // 13.
    if (IsWaitingForDeath()) {
        return;
    }
    if (curEnemyCreatIndex < static_cast<int>(enemyCreats.size())) {
        // timeAdd shortens the gaps in a speed-up: at 2, a NextTime of 4 passes in 2 seconds.
        curWaitTime += Tool::deltaTime * timeAdd;
        if (curWaitTime >= NextWaitTime) {
            const EnemyInitial& entry = enemyCreats[curEnemyCreatIndex];
            CreateEnemy(entry);
            ++curEnemyCreatIndex;
            curWaitTime = 0;
            NextWaitTime = entry.NextTime;
        }
        return;
    }
    // A flier that went without telling the list is gone all the same.
    std::erase_if(enemyList, [](const Ref<Object>& enemy) { return !enemy || !enemy->IsShown(); });
    // Reached only after the last entry has spawned, so a sky that is empty between two spawns
    // does not end the sub-wave.
    if (enemyList.empty()) {
        beWaveCreatOver = true;
    }
}

bool FlyEnemyWaveCreat::IsWaitingForDeath() {
    if (!beDeadCreatObj) {
        return false;
    }
    if (!DeadBiontObj) {
        beDeadCreatObj = false;
        return false;
    }
    // The hold is lifted here, but this frame still counts as waiting; spawning goes on with the
    // next Update.
    if (DeadBiontObj->isDead || !DeadBiontObj->Owner().IsShown()) {
        beDeadCreatObj = false;
        DeadBiontObj = nullptr;
    }
    return true;
}

void FlyEnemyWaveCreat::CreateEnemy(const EnemyInitial& entry) {
    // An entry without a template spawns nothing, yet Update still moves past it and waits its
    // NextTime.
    if (!entry.enemyObj || !FlyShootModel::self) {
        return;
    }
    const FlyShootModel& mode = *FlyShootModel::self;
    // The spawn takes the plane's depth along x, so that both fly in the same vertical plane;
    // without a plane it takes the depth of targetPos.
    const float x = FollowC::self ? FollowC::self->Owner().Position().x : mode.targetPos->Position().x;
    // The view's X runs along world z. With cameraLimitZ -8 and cameraZArea 16, a
    // CreatPositionOfViewX of 0.5 gives z 0, 1 gives 8 at the right edge, and 1.25 gives 12,
    // outside the view.
    const Vec3 place{x, mode.cameraLimitY + mode.cameraYArea * entry.CreatPositionOfViewY,
                     mode.cameraLimitZ + mode.cameraZArea * entry.CreatPositionOfViewX};
    const Ref<Object> spawned = Data::self->objectPool->SetSpawn(entry.enemyObj, place, kNoRotation);
    spawned->Show();
    if (const Ref<CoinSpawn> coins = spawned->Get<CoinSpawn>(); coins && mode.isAccelerate) {
        coins->SetDoubleSpeed(mode.pathSpeedAdd);
    }
    const Ref<ObjectBase> flier = spawned->Get<ObjectBase>();
    // Spawns without an ObjectBase, such as a bare coin spawner, stop here: they neither hold the
    // queue nor keep the sub-wave open.
    if (!flier) {
        return;
    }
    if (flier->movePathControl) {
        flier->movePathControl->SetInit(entry.movePaths);
    }
    if (const Ref<BossFly> boss = spawned->Get<BossFly>()) {
        boss->SetBossFlyInSky(true);
    }
    if (const Ref<Virus> virus = spawned->Get<Virus>()) {
        virus->SetBossFlyCome();
    }
    if (entry.beDeadCreat) {
        DeadBiontObj = flier;
        beDeadCreatObj = true;
    }
    // HandOnSpeed reached only what existed when the speed-up began, so a later spawn has to be
    // given the factor here.
    if (mode.isAccelerate) {
        flier->SetDoubleSpeed(mode.pathSpeedAdd);
    }
    // Goods stay out of the list, so one left floating does not delay the end of the sub-wave.
    if (flier->objEnum != ObjectEnum::OBJ_Goods) {
        AddCreateFlyEnemy(spawned);
    }
}

// The waves

/// Content that lists no sub-waves runs those among the children, in their order.
void FlyEnemyWave::TakeChildWaves() {
    if (!enemyCreatWaves.empty()) {
        return;
    }
    for (const Ref<Object>& child : Owner().Children()) {
        if (const Ref<FlyEnemyWaveCreat> wave = child->Get<FlyEnemyWaveCreat>()) {
            enemyCreatWaves.push_back(wave);
        }
    }
}

void FlyEnemyWave::OnEnable() {
    TakeChildWaves();
    flyTime = 0;
    curEnemyWaveIndex = 0;
    curEnemyCreatWave = nullptr;
    addSpeed = 1;
}

void FlyEnemyWave::SetDoubleSpeed(float speedAdd) {
    addSpeed = speedAdd;
    if (curEnemyCreatWave) {
        curEnemyCreatWave->SetDoubleSpeed(speedAdd);
    }
}

void FlyEnemyWave::Update() {
    const Data& data = *Data::self;
    const FlyShootModel* mode = FlyShootModel::self.Pointer();
    if (data.isGameWin || data.isGameOver || !data.beFlyModel || !mode ||
        mode->curFlyModelState != FlyModelState::Fly_Run) {
        return;
    }
    // curEnemyWaveIndex is the sub-wave to start next, not the running one: with three of them it
    // is 1 during the first and 3 during the last, when none is left.
    const bool isWaveLeft = curEnemyWaveIndex < static_cast<int>(enemyCreatWaves.size());
    if (isWaveLeft && IsRunningWaveOver()) {
        // This pause runs on plain time; a speed-up quickens the spawns inside a sub-wave, not the
        // wait between two.
        flyTime += Tool::deltaTime;
        if (flyTime >= enemyCreatWaves[curEnemyWaveIndex]->waitTime) {
            StartNextWave();
        }
        return;
    }
    // A plane that is down is offered its relive, or the level is lost: the last fliers leaving then win nothing.
    const bool isPlaneDown = FollowC::self && FollowC::self->isDead;
    if (!isWaveLeft && IsRunningWaveOver() && !isPlaneDown) {
        WDebug::WLog("飞行模式胜利");
        WinFly();
    }
}

void FlyEnemyWave::StartNextWave() {
    const Ref<FlyEnemyWaveCreat> next = enemyCreatWaves[curEnemyWaveIndex];
    next->Owner().Show();
    if (curEnemyCreatWave) {
        curEnemyCreatWave->Owner().Hide();
    }
    curEnemyCreatWave = next;
    // Must follow Show, as OnEnable sets timeAdd back to 1. A stored -1 from the end of a speed-up
    // becomes 1 in the setter.
    next->SetDoubleSpeed(addSpeed);
    flyTime = 0;
    ++curEnemyWaveIndex;
}

void FlyEnemyWave::WinFly() {
    WinPoint::WinLevel();
}

// The distance goal

void ReachEndFlyMode::Start() {
    isReachEnd = false;
    const ChapterContrl& chapter = ChapterMgr::self->SelectedChapter();
    // The chapter's distance replaces whatever the content had set.
    targetDis = static_cast<float>(chapter.targetDis);
    lastDis = 0;
    if (chapter.chapterType != ChapterTargetType::FlyDistance) {
        WDebug::WLogError("把FlyEnemyWave上面的ReachEndFlyMode删掉");
    }
}

void ReachEndFlyMode::Update() {
    if (isReachEnd || Data::self->isGameWin || !FlyShootModel::self) {
        return;
    }
    const float factor = FlyShootModel::self->isAccelerate ? kAccelerateFactor : 1;
    // At speed 5 the plane makes 5 a second, or 15 in a speed-up, so a goal of 300 takes 60
    // seconds without one.
    curDis += speed * Tool::deltaTime * factor;
    FlyShootModel::self->showDis = static_cast<int>(std::nearbyint(curDis));
    // The goal is tested on the rounded number that the HUD gets, so 299.6 already counts as 300.
    if (static_cast<float>(FlyShootModel::self->showDis) >= targetDis) {
        isReachEnd = true;
        FlyEnemyWave::WinFly();
    }
}
