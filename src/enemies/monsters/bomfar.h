#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "player/HurtType.h"

class Monster5;

/// A bomb lobbed at the place where the tank stood when it was thrown. It bursts on the player or on the ground.
class bomfar : public Component {
public:
    Ref<Object> bomeffect;
    float MoveSpeed = 0;
    int attackhurtval = 0;
    int attacksadd = 0;  // for each chapter level
    HurtType attacktype = HurtType::NON;
    AudioClip bomAC;
    AudioClip flyAC;

    Ref<Monster5> monsterFox;  // who threw it, to laugh if it hits

private:
    void OnEnable() override;
    void OnDisable() override { monsterFox = nullptr; }
    void OnTriggerEnter(Collider& other) override;

    Vec3 LandingPoint() const;
    Routine FlyTo(Vec3 tarPos);
};
