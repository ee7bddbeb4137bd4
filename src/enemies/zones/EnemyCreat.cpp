/*
 * Runs a fight from the tank's arrival until the way is open again or the level is won.
 * TriggerSpawnEnemy starts it; after a delay isModeStart lets FixedUpdate call
 * createEnemyWithWaves, step by step, until that sets isSpawnOver, and EndZone then picks the
 * ending. Two tallies are kept apart: biontCreated holds the zone's own actors and helps decide
 * when waves and doors move on, while the shared counters in Data decide when the boss is beaten
 * and the zone ends.
 */
#include "enemies/zones/EnemyCreat.h"

#include "enemies/base/Enemy.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/endless/EndLessModeMgr.h"
#include "hud/GamePanel.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"
#include "world/paths/WalkPathControl.h"

REGISTER(EnemyCreat::EnemyClass, MonsterOrders,
         FIELDS(Obj, isSpecialEnemy, isDeadCreat, NextTime, CreatPositionOfView, IsLeft, isNeedWalkIn, walkCon));
RECORD(EnemyCreat::BossClass, FIELDS(Obj, enemyCreatPosition, multipleOfCamera));
RECORD(EnemyCreat::Wave, FIELDS(Enemys, BossEnemys, CreatNextWaveTime));
REGISTER(EnemyCreat, Component,
         FIELDS(isNeedLeaderWarn, DoorTFs, enemyCreateType, enemyCreatHigh, FirstEnemyCreatTm, EnemyWaves,
                isEndAttackRoom, isHaveSceneEnemy),
         STATE(isModeStart, isSpawnOver, isModeOver, CurWaveI, CurBiontCreatI, WaitTime, biontCreated, isCreatBoss,
               isCreatingBoss, isCreated, isClosedDoor, ishaveSpecialBiont, bossEnemyCreatLoopI),
         CALLS(TriggerSpawnEnemy));

namespace {

// How far outside the zone's doors the camera's doors lie.
const Vec3 kCameraMargin{0, 0, 10};
constexpr float kCameraMoveSeconds = 0.5f;

const ChapterContrl& RunningChapter() {
    return ChapterMgr::self->chaptersCtrl[Data::self->selectChapterI];
}

// FixedUpdate puts off EndZone while this holds; the lead-in and the finish of a skill count as
// well.
bool IsPlayerInSkill() {
    using State = Player::StateEnum;
    const State state = Player::self->curStateType;
    return state == State::Skill || state == State::SkillPre || state == State::SkillEnd;
}

void RestoreCameraOffset() {
    CameraMgr::self->SetCameraMove(true, 0, 0, 0, kCameraMoveSeconds);
}

void CheckEntry(const EnemyCreat::EnemyClass& entry, const Json& source) {
    if (!entry.Obj || !entry.Obj->Has<Biont>()) {
        source.Fail("each entry of a wave needs the template of an actor");
    }
    if (entry.isNeedWalkIn && (!entry.walkCon.walkPath || !entry.walkCon.creatPosition)) {
        source.Fail("an entry that walks in needs a walkPath and a creatPosition");
    }
    const Ref<Enemy> enemy = entry.Obj->Get<Enemy>();
    if (enemy && !enemy->attacks.empty() && !enemy->attacks.HasIndex(entry.GetAttackTypeByName())) {
        source.Fail(entry.Obj->Name() + " lacks the attack that its entry asks for");
    }
}

}  // namespace

void EnemyCreat::OnLoaded(const Json& source) {
    // The count comes first because the comparison reads both doors. Their order matters to
    // StartSpawnEnemy, which widens the range downwards from door 0 and upwards from door 1.
    if (DoorTFs.Count() < 2 || DoorTFs[0]->Position().z > DoorTFs[1]->Position().z) {
        source.Fail("a zone needs two doors, the one with the lower z first");
    }
    for (const Wave& wave : EnemyWaves) {
        for (const EnemyClass& entry : wave.Enemys) {
            CheckEntry(entry, source);
            // Compares addresses, not contents, so an identical twin earlier in the list is still
            // caught. It also limits a wave to one special enemy, which is all that specialBiont
            // can hold.
            if (entry.isSpecialEnemy && &entry != &wave.Enemys.Last()) {
                source.Fail("a special enemy must be the last entry of its wave");
            }
        }
        for (const BossClass& boss : wave.BossEnemys) {
            if (!boss.Obj || (IsLocked() && !boss.enemyCreatPosition)) {
                source.Fail("a boss needs its template and, in a locked zone, an enemyCreatPosition");
            }
        }
    }
}

void EnemyCreat::OnCreate() {
    // RewindWaves puts the doors back to these states, so they must be read before OnEnable first
    // runs.
    recordDoor0 = DoorTFs[0]->IsActive();
    recordDoor1 = DoorTFs[1]->IsActive();
}

void EnemyCreat::OnEnable() {
    RewindWaves();
    LastBiontOfWave = nullptr;
    biontCreated.clear();
    isClosedDoor = false;
    isCreated = false;
    // A piece of the endless road can be fought again, so its progress flags are cleared.
    // Elsewhere they outlast being disabled: a started zone keeps isModeStart, and OnTriggerEnter
    // ignores the tank.
    if (Data::self && Data::self->endlessMode) {
        isSpawnOver = false;
        isModeStart = false;
        isModeOver = false;
    }
}

void EnemyCreat::RewindWaves() {
    CurWaveI = 0;
    CurBiontCreatI = 0;
    ishaveSpecialBiont = false;
    deadCreatBiont = nullptr;
    DoorTFs[0]->SetActive(recordDoor0);
    DoorTFs[1]->SetActive(recordDoor1);
}

// Starting

void EnemyCreat::OnTriggerEnter(Collider& other) {
    if (isModeStart || other.Layer() != Data::self->playerLayer || !other.Has<Player>()) {
        return;
    }
    if (isNeedLeaderWarn) {
        Data::self->beBtnDisable = true;
    } else {
        TriggerSpawnEnemy();
    }
}

void EnemyCreat::TriggerSpawnEnemy() {
    StartSpawnEnemy();
    Data::self->isAttackMode = true;
    ChapterMgr::self->CurEnemyCreatType = enemyCreateType;
}

void EnemyCreat::StartSpawnEnemy() {
    After(FirstEnemyCreatTm, [this] {
        // CurWaveI counts from 0 and the displayed number from 1. It is set here before
        // ShowEnemyWaves reads it.
        ChapterMgr::self->CurResucedEnemyWaveNum = CurWaveI + 1;
        ShowEnemyWaves();
        isModeStart = true;
    });
    if (IsLocked()) {
        CameraMgr& camera = *CameraMgr::self;
        // With doors at z 100 and 150 the camera gets 90 and 160.
        camera.SetDoor(Player::self->isOnPlane, DoorTFs[0]->Position() - kCameraMargin,
                       DoorTFs[1]->Position() + kCameraMargin);
        camera.SetCameraMove(false, camera.Orideepth, camera.Oriheigh, 0, kCameraMoveSeconds);
    }
    SetDoorsShown(true);
}

void EnemyCreat::ShowEnemyWaves() const {
    if (Data::self->isDirectStart) {
        return;
    }
    const int wave = ChapterMgr::self->CurResucedEnemyWaveNum;
    if (Data::self->endlessMode) {
        // A run counts its waves with its own banner, whatever chapter was chosen last. A fight of one wave is one of
        // the run's waves, and no last wave.
        if (IsLocked() && EnemyWaves.Count() > 1) {
            GamePanel::self->showAnimalWavesNear(wave, EnemyWaves.Count());
        }
        return;
    }
    if (RunningChapter().chapterType == ChapterTargetType::Resuce_Animal_Mode) {
        GamePanel::self->showAnimalWavesNear(wave, RunningChapter().resuceAnimalModeNums);
    }
}

void EnemyCreat::SetDoorsShown(bool areShown) {
    for (const Ref<Object>& door : DoorTFs) {
        door->SetActive(areShown);
    }
}

// Running

void EnemyCreat::AddBiontCreated(Ref<Biont> biont) {
    if (!biontCreated.Contains(biont)) {
        // Until the last wave's first actor joins, an empty list may only mean that nothing has
        // been sent yet, so CheckToCloseDoor asks for this flag too.
        isCreated = isCreated || IsLastWave();
        biontCreated.Add(biont);
    }
}

void EnemyCreat::RemoveBiontCreated(Ref<Biont> biont) {
    biontCreated.Remove(biont);
}

// With 3 waves this holds at CurWaveI 2 only, and no longer at 3, once the list is used up. A zone
// without waves counts as being in its last from the start.
bool EnemyCreat::IsLastWave() const {
    return EnemyWaves.empty() || CurWaveI + 1 == EnemyWaves.Count();
}

bool EnemyCreat::IsAnyoneLeft() {
    return Data::self->curAttakEnemyNum > 0 || Data::self->curAttackBossNum > 0;
}

void EnemyCreat::FixedUpdate() {
    if (!isModeStart || isModeOver) {
        return;
    }
    Data& data = *Data::self;
    if (data.isGameOver || data.isGameWin || data.curAttakEnemyNum >= kMostAttackers) {
        return;
    }
    // Must precede createEnemyWithWaves: that may move CurWaveI past the last wave in the very
    // step that finds biontCreated empty, and IsLastWave would then fail.
    CheckToCloseDoor();
    if (isSpawnOver) {
        if (!IsAnyoneLeft() && !IsPlayerInSkill()) {
            EndZone();
        }
        return;
    }

    // isCreatingBoss is set before the warning and isCreatBoss after the spawn; without the
    // second, a zero count during the warning would pass for a dead boss. Jumping to Count skips
    // the waves left: with 3 waves, index 1 becomes 3 and CreatEnemy takes its end branch.
    if (isCreatingBoss && isCreatBoss && data.curAttackBossNum <= 0) {
        isCreatingBoss = false;
        isCreatBoss = false;
        CurWaveI = EnemyWaves.Count();
    }
    createEnemyWithWaves();
    data.isAttackMode = true;
}

void EnemyCreat::CheckToCloseDoor() {
    if (isCreated && IsLastWave() && biontCreated.empty() && !isClosedDoor) {
        SetDoorsShown(false);
        isClosedDoor = true;
    }
}

// Ending

void EnemyCreat::EndZone() {
    if (!isEndAttackRoom) {
        if (RunningChapter().chapterType != ChapterTargetType::Limit_Time) {
            StartSetPlayerCanControl();
            isModeOver = true;
        }
    } else if (Data::self->endlessMode) {
        EndEndlessPiece();
    } else {
        WinLevel();
    }
}

void EnemyCreat::WinLevel() {
    // Set before StartSetPlayerCanControl, which then leaves camera and control alone. It also
    // stops FixedUpdate from the next step on, since isModeOver is not set here.
    Data::self->isGameWin = true;
    if (Data::self->isDirectStart) {
        Log::Info("胜利了");
    } else {
        GamePanel::self->showGameWin();
    }
    StartSetPlayerCanControl();
}

void EnemyCreat::EndEndlessPiece() {
    EndLessModeMgr::Instance->SetMissionOver(*Owner().Parent()->Parent());
    isModeStart = false;
    isSpawnOver = false;
    // Stays set until OnEnable clears it, so the rewound zone lies still until then.
    isModeOver = true;
    RewindWaves();
    GamePanel::self->showGameWin();
    StartSetPlayerCanControl();
    // StartSetPlayerCanControl restores the offset for a locked zone only; this covers an open
    // one.
    RestoreCameraOffset();
}

// A locked zone's camera move gives the control back when it ends. An open zone has no such move, and a boss that
// took the tank from the player as it fell leaves it to the zone to give back.
void EnemyCreat::StartSetPlayerCanControl() {
    if (!Data::self->isGameWin) {
        if (IsLocked()) {
            RestoreCameraOffset();
        } else {
            Player::self->IsDisControl = false;
        }
    }
    Player::self->SetRotation(true);
    Data::self->isAttackMode = false;
    SetDoorsShown(false);
    CameraMgr::self->SetDoor(true);
}
