#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class Biont;
class Enemy;

/// A plane's whirlwind, which hurts every enemy each time that it enters.
class Tornado : public Component {
public:
    int damageBase = 0;
    int damageAddWithLevel = 0;
    AudioClip tornadoAC;  // looped while it is shown

    // Enemies that it holds circle its middle, are hurt every attackCD seconds, and drop when it ends.
    Ref<Object> MiddleCenterTF;
    List<Ref<Enemy>> attractEnemies;
    float attackCD = 1;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    void Hit(Biont& victim) const;

    int damage = 0;
    float attackTm = 0;
};
