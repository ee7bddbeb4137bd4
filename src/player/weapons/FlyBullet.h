#pragma once

#include "engine/scene/Component.h"
#include "player/weapons/Combat.h"

/// A gun's pooled bullet. This kind stands still and hits what it touches; those derived from it fly.
class FlyBullet : public Component {
public:
    using SelfType = BulletSide;

    SelfType selfType = SelfType::Player;
    bool isAutoDestroy = false;      // only FlyBullet1 asks
    float autoDestroyDelayTime = 0;  // its life, in seconds
    int Damage = 0;                  // the tank's bullets take the tank's attack instead
    int DamageAddWithLevel = 0;
    bool isCirticl = false;
    float moveSpeed = 0;
    float acceleration = 0;
    Ref<Object> spriteTF;  // put straight after each flight
    Ref<Object> destroyEffectObj;
    Ref<Object> hitBiontEffectObj;
    AudioClip bornAC;
    AudioClip hitBiontAC;

    // This flight
    int curAttack = 0;
    float curMoveSpeed = 0;
    Ref<Biont> HitTargetBiont;

    /// Turns it toward a point: as seen from itself with `isFollowTarget`, else as seen from the tank.
    void SetDir(Vec3 shootPos, bool isFollowTarget);
    void SetHitTargetBiont(Ref<Biont> biont) { HitTargetBiont = biont; }

    /// Whether it is the tank's, and the tank's target is so close that no bullet could miss.
    bool IsFront() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    bool IsLifeOver() const;
    void Hit(Biont& victim) const;

    /// Hits the actor that lies that far ahead at most. Answers whether anything on its target layer was in the way.
    bool HitAhead(float distance) const;

    /// Whether a point lies within the radius of the actor's capsule from another, in both y and z.
    static bool IsWithinBody(Biont& actor, Vec3 point, Vec3 other);
    static bool CanBeHurt(const Biont& actor);

private:
    void WorkOutDamage();

    float curAutoDestroyDelayTime = 0;
};

/// A bullet that flies straight. The tank's hits the tank's target as it comes level with it; others cast a ray.
class FlyBullet0 : public FlyBullet {
private:
    void LateUpdate() override;

    bool IsInScreen() const;
    bool IsGetTaget() const;

    // These answer whether the bullet is spent.
    bool TryHit();
    bool TryTanksTarget();
    bool TryGivenTarget();

    void EndAt(Vec3 point);
    void SteerOffTheLane();
};
