#pragma once

#include "engine/scene/Component.h"

class Animator;

/// The king himself, who shivers, taunts and attacks.
class MonsterKingTool : public Component {
public:
    enum class KingToolState { 待机, 嘲讽, 攻击, 死亡, 发抖 };

    static inline Ref<MonsterKingTool> self;

    Ref<Animator> kingAni;
    Vec3 oldPos;

    /// Changes nothing once the boss is dead.
    void SetState(KingToolState state);
    void SetDaed();

private:
    void OnCreate() override;
    void OnEnable() override;
};

/// His car and its driver.
class MonsterKingCar : public Component {
public:
    enum class AniState { 行走, 死亡 };

    static inline Ref<MonsterKingCar> self;

    Ref<Animator> carAni;
    Ref<Animator> carDriverAni;

    void SetAniState(bool isCar, AniState state);
    void SetDead();

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Object> driverHome;  // the driver sits there again in each life
    Vec3 driverSeat;
};

/// The soldiers, who throw bombs once the king has attacked.
class MonsterKingSoldier : public Component {
public:
    enum class KingSoldierState { 待机, 扔炸弹, 嘲讽, 死亡 };

    static inline Ref<MonsterKingSoldier> self;

    Ref<Animator> kingSoldierAni;

    /// Changes nothing once the boss is dead.
    void SetAniState(KingSoldierState state);
    void SetDead();

private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Object> home;
    Vec3 post;
};
