// EnemyCreat: sending the waves and the boss.

#include "enemies/base/Enemy.h"
#include "enemies/bosses/BossFly.h"
#include "enemies/bosses/wrecker/Boss0_1.h"
#include "enemies/zones/EnemyCreat.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "flow/chapters/ChapterMgr.h"
#include "framework/base/WDebug.h"
#include "framework/pool/Pool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/ui/UiMgr.h"
#include "hud/GamePanel.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"

namespace {

constexpr float kBossWarningSeconds = 2.5f;

// Scenery that stands in a monster's way is found along the road at this height, above the ground's own bumps.
constexpr float kSceneryProbeHeight = 1.5f;
// Room for a monster's body in front of it.
constexpr float kMonsterClearance = 3;
// Past a trigger's face before looking on.
constexpr float kRayNudge = 0.01f;

// The pool hands a dead copy out again, and it would then seem to have come back to life.
void ForgetIfDead(Ref<Biont>& biont) {
    if (biont && biont->isDead) {
        biont = nullptr;
    }
}

void AnnounceBoss() {
    WDebug::WLog("玩家失控_生成Boss");
    Player::self->IsDisControl = true;
    if (FollowC::self) {
        FollowC::self->isStandBy = true;
    }
    if (!Data::self->isDirectStart) {
        GamePanel::self->SetShowBossCome();
        SoundEffectMgr::self->SetPlayBgAC(UiMgr::self->BossBgAudio);
    }
}

}  // namespace

void EnemyCreat::createEnemyWithWaves() {
    ForgetIfDead(LastBiontOfWave);
    ForgetIfDead(deadCreatBiont);
    ForgetIfDead(specialBiont);
    if (!LastBiontOfWave) {
        WaitTime -= Tool::deltaTime;
    }
    if (WaitTime <= 0 && !deadCreatBiont) {
        CreatEnemy();
    }
}

void EnemyCreat::CreatEnemy() {
    if (CurWaveI >= EnemyWaves.Count()) {
        isSpawnOver = !IsAnyoneLeft();
        if (isSpawnOver && isHaveSceneEnemy) {
            ++ChapterMgr::self->CurResucedEnemyWaveNum;
        }
        return;
    }

    Wave& wave = EnemyWaves[CurWaveI];
    if (!wave.BossEnemys.empty() && !isCreatingBoss) {
        Run(StartSetBoss(wave.BossEnemys[0]));
        bossEnemyCreatLoopI = CurWaveI;
    } else if (wave.Enemys.HasIndex(CurBiontCreatI)) {
        SpawnEntry(wave);
    } else {
        if (IsWaveOver(wave)) {
            CreatNextWaveEnemy();
        }
        // A boss's wave comes again for as long as the boss lives.
        if (isCreatingBoss) {
            CurWaveI = bossEnemyCreatLoopI;
        }
    }
}

void EnemyCreat::SpawnEntry(const Wave& wave) {
    const EnemyClass& entry = wave.Enemys[CurBiontCreatI];
    const Ref<Object> copy = Data::self->objectPool->SetSpawn(entry.Obj, SpawnPosition(entry), entry.Obj->Rotation());
    const Ref<Biont> biont = copy->Get<Biont>();
    biont->InitParent(this);
    if (entry.isSpecialEnemy) {
        specialBiont = biont;
        ishaveSpecialBiont = true;
    }
    if (entry.isDeadCreat) {
        WaitTime = 0;
        deadCreatBiont = biont;
    } else {
        WaitTime = entry.NextTime + Tool::deltaTime;
    }
    if (const Ref<Enemy> enemy = biont.As<Enemy>()) {
        enemy->SpawnInit(false, IdleType::Idle0, static_cast<float>(entry.GetMonsterAniByName()), entry.isNeedWalkIn,
                         &entry.walkCon, entry.GetAttackTypeByName(), entry.attackDistance, entry.setHpCount);
    }

    ++CurBiontCreatI;
    if (CurBiontCreatI == wave.Enemys.Count() && wave.CreatNextWaveTime == 0) {
        LastBiontOfWave = biont;
    }
}

Vec3 EnemyCreat::SpawnPosition(const EnemyClass& entry) const {
    if (entry.isNeedWalkIn) {
        return entry.walkCon.creatPosition->Position();
    }
    const Vec3 place = BeyondTheView(entry);
    return WalksTheGround(*entry.Obj) ? WithinReach(place) : place;
}

Vec3 EnemyCreat::BeyondTheView(const EnemyClass& entry) const {
    const float distance = CameraMgr::self->TheCameraZArea * entry.CreatPositionOfView;
    if (!IsLocked()) {
        return Owner().Position() + kForward * distance;
    }
    const ViewCorners view = CameraMgr::self->getCornersPos();
    return WithZ(Owner().Position(), entry.IsLeft ? view[0].z - distance : view[1].z + distance);
}

// Fliers and hovering monsters keep their height, above what stands on the road.
bool EnemyCreat::WalksTheGround(const Object& monster) {
    const Ref<Enemy> enemy = monster.Get<Enemy>();
    const Ref<Rigidbody> body = monster.Get<Rigidbody>();
    return enemy && !enemy->isFlyEnmey && body && body->useGravity;
}

// Beyond the view's edge a wider screen reaches further along the road, where a fence of the road may stand between
// the place and the fight, or the place may lie inside it: the monster comes in on the fight's side of it instead.
Vec3 EnemyCreat::WithinReach(Vec3 place) const {
    const Vec3 from = Owner().Position() + kUp * kSceneryProbeHeight;
    const float length = std::abs(place.z - from.z);
    const Vec3 way = kForward * (place.z < from.z ? -1.0f : 1.0f);
    float travelled = 0;
    while (const std::optional<RaycastHit> hit =
               Physics::Raycast(from + way * travelled, way, length - travelled, Data::self->sceneLayerMask)) {
        if (!hit->collider->isTrigger) {
            return WithZ(place, hit->point.z - way.z * kMonsterClearance);
        }
        travelled += hit->distance + kRayNudge;
    }
    return place;
}

bool EnemyCreat::IsWaveOver(Wave& wave) {
    if (wave.CreatNextWaveTime != 0) {
        wave.CreatNextWaveTime = std::max(wave.CreatNextWaveTime - Time::FixedStep(), 0.0f);
        return wave.CreatNextWaveTime == 0;
    }
    return ishaveSpecialBiont ? !specialBiont : biontCreated.empty();
}

void EnemyCreat::CreatNextWaveEnemy() {
    ++CurWaveI;
    CurBiontCreatI = 0;
    ishaveSpecialBiont = false;
    ++ChapterMgr::self->CurResucedEnemyWaveNum;
    if (EnemyWaves.HasIndex(CurWaveI)) {
        ShowEnemyWaves();
    }
}

// The boss's own entrance gives the player's control back.
Routine EnemyCreat::StartSetBoss(BossClass boss) {
    AnnounceBoss();
    isCreatingBoss = true;
    co_await Seconds(kBossWarningSeconds);

    Data& data = *Data::self;
    data.beEndLessBoss = true;
    const Quat rotation = data.isPlayerTrunX ? Euler(0, 90, 0) : kNoRotation;
    const Ref<Object> copy = data.objectPool->SetSpawn(boss.Obj, BossPosition(boss), rotation, nullptr, false);
    copy->Get<Biont>()->InitParent(this);
    copy->Show();
    if (const Ref<Enemy> enemy = copy->Get<Enemy>()) {
        enemy->SpawnInit();
    }
    if (const Ref<BossFly> flier = copy->Get<BossFly>()) {
        flier->SetBossFlyInSky(false);
    }
    // The robot does not count itself, since it may also take over from its first form.
    if (copy->Has<Boss0_1>()) {
        data.curAttackBossNum += 1;
    }
    isCreatBoss = true;
    SetDoorsShown(false);
}

Vec3 EnemyCreat::BossPosition(const BossClass& boss) const {
    if (IsLocked()) {
        return boss.enemyCreatPosition->Position();
    }
    CameraMgr& camera = *CameraMgr::self;
    const float views = boss.multipleOfCamera > 0 ? boss.multipleOfCamera : 1;
    const Vec3 oneViewAhead = Data::self->isPlayerTrunX ? -kRight * camera.GetGameraPosDis(CameraMgr::CameraPos::X)
                                                        : kForward * camera.TheCameraZArea;
    return Player::self->Owner().Position() + oneViewAhead * views + kUp * enemyCreatHigh;
}
