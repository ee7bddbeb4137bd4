#pragma once

#include "enemies/fly/MovePathInformation.h"
#include "enemies/fly/ObjectBase.h"
#include "world/paths/AddMovePath.h"

/// A solid thing in the sky that hurts the plane while it touches it, once every `attackCD`.
class Obstacle : public ObjectBase {
public:
    bool BeAttack = false;  // the next touch may hurt
    float attackCD = 1;
    float attackTm = 0;

    void AttackBiont(Collider& contact) const;

private:
    void OnInit() override;
    void UpdateLogic() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    bool IsThePlayers(const Collider& other) const;
};

/// A small virus that drifts along its path, homes in once the plane is near, clings to one of its buff points and
/// holds on until its time runs out or the plane shakes it off.
class VirusBuff : public ObjectBase {
public:
    int buffIndex = -1;  // -1: the plane itself
    float buffTm = 6;
    float curBuffTm = 0;
    bool isBuffing = false;
    Ref<Object> target;
    float dis = 0;
    bool isTracking = false;
    float reachDis = 1;
    float trackerDis = 15;
    bool isCheckDis = false;
    MovePathInformation pathTracker;

    void ReduceTm(float reduceVal) { curBuffTm -= reduceVal; }
    void SetTarget();

private:
    void OnInit() override;
    void OnDispose() override;
    void UpdateFrame() override;
    void Cling();
};

/// One enemy that a thrower sends out.
struct ThrowEnemy {
    Ref<Object> nomalEnemy;
    float ThrowNextTime = 1;
    List<AddMovePath> addMovePaths;
};

/// While it is shown, throws its enemies out one after another beside a boss, each onto its own paths; then hides.
class ThrowEnemys : public Component {
public:
    Ref<Object> throwPoint;  // the y and z of each throw
    Ref<Object> bossTF;      // the x
    Ref<Object> throwHandEffect;
    float yRange = 0;
    List<ThrowEnemy> enemys;
    int throwI = 0;
    float throwTm = 0;

    void AddThrowEnemy();

private:
    void OnEnable() override;
    void Update() override;
};
