#pragma once

#include "enemies/base/Enemy.h"

/// A monster that flies over a ground fight and goes for the plane.
class SkyEnemy : public Enemy {
public:
    float flyheigh = 0;  // above the tank

    void SetAttackTarget() override;
    bool CreateBubble() override { return false; }

protected:
    void SubOnEnable() override;
    void SetHurtTypeBuff(HurtType hurtType, Vec3 force, float debuffTm) override;
};
