#pragma once

#include "engine/scene/Component.h"
#include "player/weapons/Combat.h"
#include "world/camera/CameraMgr.h"

class BoxCollider;

/// What all trigger bullets have: a side, and the layer that it hits.
class Bullet : public Component {
public:
    using SelfType = BulletSide;

    SelfType selfType = SelfType::Player;
    int attackTargetLayer = 0;

    void SetCheckTargetLayerMask();

protected:
    void OnCreate() override { SetCheckTargetLayerMask(); }
};

/// The general trigger bullet of all sides. It flies straight or stands, and hurts what its box touches.
class Bullet0 : public Bullet {
public:
    /// What touching the ground does to it.
    enum class SceneAffectMode { Null, Destroy, Stay };

    enum class AttackMode {
        Once,      // what it touches in one short moment
        Loop,      // all that it overlaps, every attackCd
        Collider,  // each thing as it enters
    };

    enum class ForceType { RelativeWorld, RelativeSelf, RandomZ };

    // The hit
    int AttackBase = 0;
    int AttackAddWithlevel = 0;
    HurtType hurtType = HurtType::NON;
    float DebuffTm = 0;
    float DebuffTmAddWithLevel = 0;
    bool isSetDeadLine = false;
    ForceType forceType = ForceType::RelativeWorld;
    Vec3 forceV3;

    // When it hits
    AttackMode attackMode = AttackMode::Once;
    float attackCd = 0;
    float triggerDelayTime = 0;  // 0 counts as 0.1; below 0 is at once
    bool isAutoStopTrigger = false;
    float autoStopTriggerTime = 0;

    // Its flight and its end
    float speed = 0;
    Vec3 rigibadyForce;  // its body's first velocity
    bool isAutoDestroy = false;
    float autoDestroyDelayTime = 0;
    bool isPenetrateTarget = false;
    SceneAffectMode sceneAffectMode = SceneAffectMode::Null;
    bool beColliderGroundDestroy = false;  // the ground ends it whatever its modes

    // What is seen and heard
    bool isCameraShake = false;  // at its first contact
    CameraMgr::ShakeType shakeType = CameraMgr::ShakeType::shakeType1;
    AudioClip bornAC;
    AudioClip hitBiontAC;
    Ref<Object> hitBiontEffectObj;
    Ref<Object> destroyEffectObj;
    Vec3 destroyEffectPos;

    // This flight. A side that does not work one of these out keeps the template's value.
    int attack = 0;
    bool IsCriticl = false;
    float debuffTm = 0;

    void SetInit();
    void SetTriggerOperate(Object& other);
    Vec3 GetForceV3() const;

private:
    friend Registration<Bullet0>;

    void OnLoaded(const Json& source) override;
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    void WorkOutDamage();
    void SetDamageForRole(int level, Combat::Damage (*roll)(int), bool hasDebuff);
    Routine TimeCollider();
    void HitTarget(Object& target);
    void TouchGround();
    void End();

    Ref<BoxCollider> myBoxCollider;
    float curAutoDestroyDelayTime = 0;
    float curAttackCdTime = 0;
    float curSpeed = 0;
    bool curIsPauseAttack = false;
    bool haseShake = false;
    bool isStarted = false;
};
