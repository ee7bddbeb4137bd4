#pragma once

#include "engine/scene/Component.h"
#include "player/HurtType.h"

class Biont;

/// The base of the steps of an attack that hurt: they take the damage of the actor above them, or have their own.
class AttackStep : public Component {
public:
    HurtType attackType = HurtType::NON;
    float debuffTm = 0;
    bool isSelfDamege = false;
    int damageBase = 0;
    int damageAddWithLevel = 0;

protected:
    void OnCreate() override;
    void Hit(Biont& victim) const;

    Ref<Biont> biont;
};
