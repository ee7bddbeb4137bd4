#pragma once

#include "enemies/base/SkyEnemy.h"

/// Dashes at the tank as soon as it comes, unhurt, and roars.
class Monster3 : public Enemy {
public:
    Ref<Object> roraeffect;

    void SetComeState() override;

    /// The tank keeps aiming at it during its dash.
    bool IsAimedAtWhileInvincible() const override { return true; }
};

/// The fox that throws the ice cream in its hand, and laughs when it lands on the player.
class Monster5 : public Enemy {
public:
    Ref<Object> iceCream;  // the one in its hand

    void SetLaugh();
};

/// Travels unseen and unhurt until it jumps in near the tank.
class Monster6 : public Enemy {
public:
    Ref<Object> body;
    Ref<Object> entereffect;
    Ref<Object> yidongeffect;  // what shows of it while it travels
    float lastAttackTime = 0;
    bool isEnter = false;

    void SetComeState() override;

protected:
    void SubOnEnable() override;
};

/// A flier that turns its model round rather than mirror it.
class Monster7 : public SkyEnemy {
protected:
    void SubAwake() override { isMonster7 = true; }
};

class Monster8 : public SkyEnemy {};

/// The yarn chicken, which hurts the tank at every touch.
class MonsterMaoXianJi : public Enemy {
    void OnTriggerEnter(Collider& other) override;
};

class Monster_DoubleShibing : public Enemy {};
class Monster_JuQiZiShiBing : public Enemy {};
