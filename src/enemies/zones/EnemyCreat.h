#pragma once

#include "enemies/base/MonsterAni.h"
#include "enemies/base/WalkCon.h"
#include "engine/scene/Component.h"
#include "flow/chapters/ChapterContrl.h"

class Biont;

/// A fight zone. When the tank drives in, it shuts its doors and sends its waves; once all are beaten it opens again,
/// or wins the level.
class EnemyCreat : public Component {
public:
    /// With this many attackers alive, every zone stands still.
    static constexpr float kMostAttackers = 20;

    /// One monster of a wave.
    struct EnemyClass : MonsterOrders {
        Ref<Object> Obj;
        bool isSpecialEnemy = false;    // its death ends the wave
        bool isDeadCreat = false;       // the next entry waits for its death
        float NextTime = 0;             // seconds until the next entry
        float CreatPositionOfView = 1;  // in view widths: beyond the view's edge, or from a free zone
        bool IsLeft = false;
        bool isNeedWalkIn = false;
        WalkCon walkCon;
    };

    struct BossClass {
        Ref<Object> Obj;
        Ref<Object> enemyCreatPosition;  // in a locked zone
        float multipleOfCamera = 1;      // in a free zone: view widths ahead of the tank
    };

    struct Wave {
        List<EnemyClass> Enemys;
        List<BossClass> BossEnemys;   // only the first comes
        float CreatNextWaveTime = 0;  // seconds after the last entry, used up as it runs; 0 waits for the wave's defeat
    };

    bool isNeedLeaderWarn = false;  // the scene calls TriggerSpawnEnemy itself
    List<Ref<Object>> DoorTFs;      // the one behind, then the one ahead
    EnemyCreatType enemyCreateType = EnemyCreatType::Lock;
    float enemyCreatHigh = 0;     // of a free zone's boss, above the tank
    float FirstEnemyCreatTm = 0;  // seconds until the first wave
    List<Wave> EnemyWaves;
    bool isEndAttackRoom = false;  // the last zone of the chapter, or of a piece of the endless road
    bool isHaveSceneEnemy = false;

    bool isModeStart = false;
    bool isSpawnOver = false;
    bool isModeOver = false;
    int CurWaveI = 0;
    List<Ref<Biont>> biontCreated;  // its actors that are still in play

    void TriggerSpawnEnemy();
    void AddBiontCreated(Ref<Biont> biont);
    void RemoveBiontCreated(Ref<Biont> biont);

private:
    friend Registration<EnemyCreat>;

    void OnLoaded(const Json& source) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
    void FixedUpdate() override;

    void StartSpawnEnemy();
    void ShowEnemyWaves() const;
    void CheckToCloseDoor();
    void SetDoorsShown(bool areShown);
    void RewindWaves();
    bool IsLastWave() const;
    static bool IsAnyoneLeft();
    bool IsLocked() const { return enemyCreateType == EnemyCreatType::Lock; }

    void createEnemyWithWaves();
    void CreatEnemy();
    void SpawnEntry(const Wave& wave);
    Vec3 SpawnPosition(const EnemyClass& entry) const;
    Vec3 BeyondTheView(const EnemyClass& entry) const;
    static bool WalksTheGround(const Object& monster);
    Vec3 WithinReach(Vec3 place) const;
    bool IsWaveOver(Wave& wave);
    void CreatNextWaveEnemy();

    Routine StartSetBoss(BossClass boss);
    Vec3 BossPosition(const BossClass& boss) const;

    void EndZone();
    void WinLevel();
    void EndEndlessPiece();
    void StartSetPlayerCanControl();

    int CurBiontCreatI = 0;
    int bossEnemyCreatLoopI = 0;
    float WaitTime = 0;
    Ref<Biont> specialBiont;    // while it lives
    Ref<Biont> deadCreatBiont;  // likewise
    Ref<Biont> LastBiontOfWave;
    bool ishaveSpecialBiont = false;
    bool isCreatingBoss = false;  // its entrance has begun
    bool isCreatBoss = false;     // it has been spawned
    bool isCreated = false;       // the last wave has begun
    bool isClosedDoor = false;    // the doors were taken away at the last wave's end
    bool recordDoor0 = false;
    bool recordDoor1 = false;
};
