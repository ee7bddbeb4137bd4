#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "player/HurtType.h"

class Biont;

/// A shot of the pig king's: a cloud of gas that stays put and stings what stands in it, or a lump of garbage or an
/// egg that is lobbed to where the tank stood.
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

    Ref<Object> target;
    Vec3 targetPos;
    bool isMove = false;
    int curDamage = 0;
    float hurtTime = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool IsGas() const { return type == BulletType::毒气; }
    void Lob();
    void Burst();

    /// Half for the tank itself, which stands in a cloud for longer.
    int DamageTo(const Object& victim) const;
    void Sting(Biont& victim, HurtType kind) const;
};
