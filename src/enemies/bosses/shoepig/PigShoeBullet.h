#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "player/HurtType.h"

class Biont;

/// A shot of the pig king's: a cloud of gas that stays put and stings what stands in it, or a lump of garbage or an
/// egg that is lobbed to where the tank stood. A lump can instead be fired at its target on a steered flight, which
/// leaves pitched up and levels out as it closes in.
class PigShoeBullet : public Component {
public:
    enum class BulletType { 毒气, 垃圾, 蛋 };

    BulletType type = BulletType::毒气;
    float MoveDistanceY = 0;  // of the lob, above where it starts
    float MoveTm = 1;
    int baseDamage = 0;  // and this much more for each chapter level
    int addDamage = 0;
    HurtType hurtType = HurtType::NON;  // of a lump's hit, and of the gas's first
    float hurtInterval = 1;             // between the gas's further hits
    float exitTime = 2;                 // that the gas lasts
    Ref<Object> DeadEffect;
    AudioClip DeadAudioClip;
    AudioClip bornAudioClip;
    float MoveSpeed = 0;  // of the steered flight
    int shootAngle = 0;   // degrees that the steered flight leaves above its line to the target
    Vec3 fixPos;          // added to the shot's place where the steered flight measures its distance

    Ref<Object> target;
    Vec3 targetPos;
    bool isMove = false;
    int curDamage = 0;
    float hurtTime = 0;
    float tempSpeed = 0;
    float DistanceToTarget = 0;  // as the steered flight set off

    void SetTarget(Ref<Object> tar) { target = tar; }

    /// Flies at where the target stands now, for as long as `isMove` holds: a caller that fires the shot this way sets
    /// it before the shot is shown, so that it is not lobbed.
    void ShootGarbage();

private:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool IsGas() const { return type == BulletType::毒气; }
    void Lob();
    Routine Steer();
    void Burst();

    /// Half for the tank itself, which stands in a cloud for longer.
    int DamageTo(const Object& victim) const;
    void Sting(Biont& victim, HurtType kind) const;
};
