#pragma once

#include "enemies/base/Enemy.h"

/// Comes on behind a shield that takes every hit; once that breaks, it may charge, and then fights like the others.
class Monster_Shield : public Enemy {
public:
    Ref<Object> shootShieldTarPos;  // where weapons aim while the shield holds
    int ShieldHp = 0;
    int ShieldAddHpWithLV = 0;
    Ref<Object> moveAttackEffect;
    Ref<Object> ShieldObj;
    Ref<Object> BreadObj;
    Ref<AnimatorEvent> shieldBreakEffect;
    Ref<Object> doubtEffect;
    Ref<Object> angryEffect;

    bool beShieldIng = false;
    int curShieldHp = 0;

    void SetComeState() override;
    void GetAttackI() override;
    bool GetIsCanBeAdsorption(Ref<Tornado> holder) override;
    bool CreateBubble() override;

    /// Shows its anger while it attacks without its shield.
    void UpdateExpression();

    /// The body's own full hit points.
    void SetHp();

    /// It fights on without it.
    void SetShieldOff();

protected:
    Ref<Object> AimPoint() const override;
    void SubOnEnable() override;
    void SetHurtTypeBuff(HurtType hurtType, Vec3 force, float debuffTm) override;
    bool IsCanReceiveAttack(int attack, Vec3 force, bool isCrit, HurtType hurtType, float debuffTm) override;
};
