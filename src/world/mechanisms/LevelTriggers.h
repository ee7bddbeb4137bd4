#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

class SceneEnemyCreat;
class WalkPathControl;

/// Wakes a group of placed monsters when the tank arrives, and not before.
class ActiveEnemy : public Component {
public:
    Ref<SceneEnemyCreat> enemyCreate;
    bool isTriggle = false;

private:
    friend Registration<ActiveEnemy>;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};

/// A door that swings open on a group of monsters, each time the tank comes by.
class ActiveOpenDoor : public Component {
public:
    Ref<Object> Door;
    Vec3 rotationAngle;  // local, once open
    float rotationTime = 1;
    Ref<Object> MonsterStartObj;  // shown once the door is open

    void OpenDoor();

private:
    friend Registration<ActiveOpenDoor>;

    void OnTriggerEnter(Collider& other) override;
};

/// Starts a fight against scenery that tips over, which ends when all of it lies still.
class DecorateActivite : public Component {
public:
    Ref<Object> activiteObj;
    bool isTriggered = false;

private:
    friend Registration<DecorateActivite>;

    void OnTriggerEnter(Collider& other) override;
    void Update() override;
};

/// An organ that blows bubbles in turns: they hurt the tank and trap monsters while they are out.
class BubbleOrgan : public Component {
public:
    Ref<Object> effect;
    float showTm = 3;  // seconds out
    float hideTm = 2;  // seconds in
    float ctlTm = 0;   // when it next turns
    bool isShow = true;
    int attackToPlayer = 10;
    bool isLoopAttack = false;  // hurts again and again while the tank stays
    float attackCD = 1;
    float attackTm = 0;
    bool isCanAttack = true;

private:
    friend Registration<BubbleOrgan>;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void HurtTank(Collider& other);
    static void TrapEnemy(Collider& other);
};

/// Turns a decoration whenever it is shown.
class DoRotate : public Component {
public:
    Ref<Object> ThisTF;
    Vec3 InitV3;
    Vec3 RotateV3;
    float time = 1;  // seconds, or degrees a second with isSetSpeed
    bool IsLoop = false;
    LoopType _looptype = LoopType::Restart;
    Ease moveEase = Ease::OutQuad;
    bool isUnscaled = false;
    bool isSetSpeed = false;

private:
    friend Registration<DoRotate>;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// Sends its object along a walk path once, to try out a jump.
class TestMonsterJump : public Component {
public:
    Ref<WalkPathControl> pathType;
    bool isJump = false;

    void DoPathJump();

private:
    friend Registration<TestMonsterJump>;

    void Start() override;
};
