#pragma once

#include "engine/scene/Component.h"
#include "world/paths/AddMovePath.h"

class Biont;

/// One spawn of a sub-wave.
struct EnemyInitial {
    Ref<Object> enemyObj;            // a template
    float NextTime = 0;              // seconds from this spawn to the next
    bool beDeadCreat = false;        // the next spawn waits until this one is dead or gone
    float CreatPositionOfViewX = 1;  // where in the play area: 0 is the left edge, 1 the right one
    float CreatPositionOfViewY = 1;  // 0 is the bottom, 1 the top
    List<AddMovePath> movePaths;
};

/// A sub-wave: it spawns its entries one at a time, and is over once all that it spawned are gone.
class FlyEnemyWaveCreat : public Component {
public:
    /// The fliers of the running sub-wave that are still about.
    static inline List<Ref<Object>> enemyList;

    float waitTime = 0;  // after the sub-wave before it has ended
    List<EnemyInitial> enemyCreats;

    int curEnemyCreatIndex = 0;
    float curWaitTime = 0;
    float NextWaitTime = 0;
    Ref<Biont> DeadBiontObj;
    bool beDeadCreatObj = false;
    bool beWaveCreatOver = false;
    float timeAdd = 1;

    static void AddCreateFlyEnemy(Ref<Object> obj);
    static void RemoveFlyEnemy(Ref<Object> obj);

    void SetDoubleSpeed(float speedAdd) { timeAdd = speedAdd > 0 ? speedAdd : 1; }
    bool BeCreatWaveOver() const { return beWaveCreatOver; }

private:
    friend Registration<FlyEnemyWaveCreat>;

    void OnEnable() override;
    void OnDisable() override { DeadBiontObj = nullptr; }
    void Update() override;

    /// Whether a spawn still waits for its flier to go.
    bool IsWaitingForDeath();
    void CreateEnemy(const EnemyInitial& entry);
};

/// The sky's waves: its sub-waves one after the other, and the chapter won after the last.
class FlyEnemyWave : public Component {
public:
    List<Ref<FlyEnemyWaveCreat>> enemyCreatWaves;

    float flyTime = 0;  // waited since the sub-wave before ended
    int curEnemyWaveIndex = 0;
    Ref<FlyEnemyWaveCreat> curEnemyCreatWave;
    float addSpeed = 1;

    void SetDoubleSpeed(float speedAdd);

    /// The sky's win, by waves or by distance.
    static void WinFly();

private:
    friend Registration<FlyEnemyWave>;

    void OnEnable() override;
    void TakeChildWaves();
    void Update() override;

    bool IsRunningWaveOver() const { return !curEnemyCreatWave || curEnemyCreatWave->BeCreatWaveOver(); }
    void StartNextWave();
};

/// A distance goal: the plane flies on at a steady pace, faster in a speed-up.
class ReachEndFlyMode : public Component {
public:
    static constexpr float kAccelerateFactor = 3;

    float targetDis = 0;
    float curDis = 0;
    bool isReachEnd = false;
    float speed = 5;       // a second
    float accelerate = 3;  // kept for content; the speed-up always counts three times as fast
    int lastDis = 0;

private:
    friend Registration<ReachEndFlyMode>;

    void Start() override;
    void Update() override;
};
