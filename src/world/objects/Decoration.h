#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

class Rigidbody;

/// Scenery that an explosion blows away once it has taken enough.
class Decoration : public Component {
public:
    int maxHP = 1;  // what it can still take
    float force = 500;
    Ref<Rigidbody> thisRigidbody;
    bool isDead = false;

    void ReceiveAttack(int attack, Vec3 explosionPosition);
};

/// A prop that bullets knock about.
class CheckBoxBullet : public Component {
public:
    Ref<Rigidbody> mRigi;
    AudioClip knockAC;  // at every knock

private:
    friend Registration<CheckBoxBullet>;

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
};
