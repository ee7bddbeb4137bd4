#pragma once

#include "enemies/base/Enemy.h"
#include "enemies/base/MonsterAni.h"
#include "enemies/base/WalkCon.h"

/// Monsters placed in the scene, hidden, beside a fight zone. The tank's arrival shows them in their waiting poses and
/// hands them to the zone, which then waits for them too. They may instead jump off a vehicle that drives in and away.
class SceneEnemyCreat : public Component {
public:
    /// One placed monster.
    struct EnemyProperty : MonsterOrders {
        Ref<Object> enemy;
        IdleType idleType = IdleType::Idle0;
        WalkCon walkCon;  // how it comes off the vehicle
    };

    List<EnemyProperty> SceneEnemys;
    bool isTriggle = false;
    bool isJumpTrainMonster = false;
    Ref<Object> jumpTrain;  // its parent carries it in; it drives off by itself
    float firstMoveDistance = 0;
    float secoendMoveDistance = 0;
    float moveSpeed = 0;  // units a second
    bool isMoveRight = false;
    float secoendDelayTime = 0;

    void ShowEnemy();

    /// Wakes every placed monster.
    void ActiveEnemies();

    /// Keeps them from waking as the tank comes near.
    void SetDetectionRadius();

    static int GetWalkType(const EnemyProperty& entry) { return entry.GetMonsterAniByName(); }
    static int GetAttackTypeByName(const EnemyProperty& entry) { return entry.GetAttackTypeByName(); }

private:
    void OnTriggerEnter(Collider& other) override;

    void DriveOff();

    /// Moves a vehicle that far along its local z, the way that `isMoveRight` gives.
    Tween Drive(Ref<Object> vehicle, float distance) const;
    void SetUp(const EnemyProperty& entry, bool isWalkingIn);

    template <class Action>
    void ForEachEnemy(Action action) const;
};

/// A box of monsters, kept for the scene.
class MonsterBox : public Component {
public:
    List<Ref<Enemy>> enemyMonsterList;
    Ref<Rigidbody> mRigidbody;

private:
    void Start() override;
};

/// Shows its box whenever something of the player's touches it.
class MonsterBoxTrigger : public Component {
public:
    Ref<Object> monsterBox;

private:
    void OnTriggerEnter(Collider& other) override;
};
