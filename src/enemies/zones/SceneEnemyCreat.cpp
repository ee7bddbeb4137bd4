/*
 * Brings monsters already standing in the scene into a fight. The tank's touch runs ShowEnemy,
 * which shows them and then takes one of two ways: SetUp at once, or a drive in which the vehicle
 * arrives, DriveOff sets the monsters walking, and the vehicle leaves and hides. SetUp passes the
 * actors to an EnemyCreat on the same object, if there is one. MonsterBoxTrigger is simpler and
 * merely shows an object.
 */
#include "enemies/zones/SceneEnemyCreat.h"

#include "enemies/zones/EnemyCreat.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Register.h"
#include "framework/base/WDebug.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "world/paths/WalkPathControl.h"

REGISTER(SceneEnemyCreat::EnemyProperty, MonsterOrders, FIELDS(enemy, idleType, walkCon));
REGISTER(SceneEnemyCreat, Component,
         FIELDS(SceneEnemys, isJumpTrainMonster, jumpTrain, firstMoveDistance, secoendMoveDistance, moveSpeed,
                isMoveRight, secoendDelayTime),
         STATE(isTriggle), CALLS(ShowEnemy, ActiveEnemies, SetDetectionRadius));
REGISTER(MonsterBox, Component, FIELDS(enemyMonsterList, mRigidbody));
REGISTER(MonsterBoxTrigger, Component, FIELDS(monsterBox));

void SceneEnemyCreat::OnTriggerEnter(Collider& other) {
    if (isTriggle || other.Layer() != Data::self->playerLayer || !other.Has<Player>()) {
        return;
    }
    WDebug::WLog("SceneEnemyCreat设置Active出现怪物只是展示没有逻辑", "当前攻击怪物数量：",
                 Data::self->curAttakEnemyNum);
    ShowEnemy();
    isTriggle = true;
}

void SceneEnemyCreat::ShowEnemy() {
    // The zone's CreatEnemy reads this flag and adds one to the wave number once nobody is left.
    if (const Ref<EnemyCreat> zone = Get<EnemyCreat>()) {
        zone->isHaveSceneEnemy = true;
    }
    for (const EnemyProperty& entry : SceneEnemys) {
        entry.enemy->Show();
    }
    if (!isJumpTrainMonster) {
        for (const EnemyProperty& entry : SceneEnemys) {
            SetUp(entry, false);
        }
        return;
    }
    // SetUp waits for this first move to end; until then the monsters are merely shown.
    Drive(jumpTrain->Parent(), firstMoveDistance).OnComplete(Guarded([this] { DriveOff(); }));
}

void SceneEnemyCreat::DriveOff() {
    // The delay holds back the vehicle alone: the loop below runs at once, so the monsters are set
    // walking during the wait.
    Drive(jumpTrain, secoendMoveDistance).SetDelay(secoendDelayTime).OnComplete(Guarded([this] { jumpTrain->Hide(); }));
    for (const EnemyProperty& entry : SceneEnemys) {
        if (entry.walkCon.walkPath) {
            entry.walkCon.walkPath->Owner().Show();
        }
        SetUp(entry, true);
    }
}

Tween SceneEnemyCreat::Drive(Ref<Object> vehicle, float distance) const {
    const float way = isMoveRight ? 1 : -1;
    // The target is relative to the current place: from local z 5, a distance of 20 with
    // isMoveRight false ends at -15, and takes 2 seconds at a moveSpeed of 10.
    return Tween::MoveLocalZ(vehicle, vehicle->LocalPosition().z + distance * way, moveSpeed).SetSpeedBased();
}

void SceneEnemyCreat::SetUp(const EnemyProperty& entry, bool isWalkingIn) {
    const Ref<Biont> actor = entry.enemy->Get<Biont>();
    if (const Ref<Enemy> enemy = actor.As<Enemy>()) {
        enemy->SpawnInit(true, entry.idleType, static_cast<float>(GetWalkType(entry)), isWalkingIn,
                         isWalkingIn ? &entry.walkCon : nullptr, GetAttackTypeByName(entry), entry.attackDistance,
                         entry.setHpCount);
    }
    // Without a zone here there is nothing to wait for them.
    if (const Ref<EnemyCreat> zone = Get<EnemyCreat>(); actor && zone) {
        actor->InitParent(zone);
    }
}

template <class Action>
void SceneEnemyCreat::ForEachEnemy(Action action) const {
    for (const EnemyProperty& entry : SceneEnemys) {
        // Entries with a null object or without an Enemy are passed over.
        if (const Ref<Enemy> enemy = entry.enemy ? entry.enemy->Get<Enemy>() : nullptr) {
            action(*enemy);
        }
    }
}

void SceneEnemyCreat::ActiveEnemies() {
    WDebug::WLog("SceneEnemyCreat激活怪物,开始运行怪物逻辑");
    ForEachEnemy([](Enemy& enemy) { enemy.isAwake = true; });
}

void SceneEnemyCreat::SetDetectionRadius() {
    ForEachEnemy([](Enemy& enemy) { enemy.detectionRadius = 0; });
}

void MonsterBox::Start() {
    // A body already set is kept; otherwise the box's own is taken.
    if (!mRigidbody) {
        mRigidbody = Get<Rigidbody>();
    }
}

void MonsterBoxTrigger::OnTriggerEnter(Collider& other) {
    if (other.Layer() != Data::self->playerLayer) {
        return;
    }
    WDebug::WLog("玩家触发怪物盒子");
    // A box that removes itself, as an airship does once it has flown by, is not there to show again.
    if (monsterBox) {
        monsterBox->Show();
    }
}
