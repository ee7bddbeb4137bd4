#pragma once

#include "engine/audio/AudioClip.h"
#include "player/Biont.h"

/// A crate that breaks at its first hit in view.
class Box : public Biont {
public:
    Ref<Animator> animator;
    Ref<Object> colliderTF;  // hidden when it breaks
    float delayHide = 1;     // seconds from breaking to hiding
    Ref<Object> deadEffect;
    AudioClip deadAC;

    Vec3 getbodyCenterV3() override { return Owner().Position(); }
    void SetReceiveAttack(int attack, Vec3 force, bool isCrit, HurtType hurtType, float debuffTm,
                          bool isSetDeadLine) override;

private:
    friend Registration<Box>;

    void OnCreate() override;
};
