#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/effects/AnimaPointEffect.h"

class Animator;

/// Plays a row of effects along with one state of an animator, and then hides its object.
class AddAnimaEffect : public Component {
public:
    bool beUpdateSelf = false;  // watches the animator
    Ref<Animator> myAnimator;
    std::string curAniName;
    List<AnimaPointEffect> pointEffects;
    int pointEffI = 0;  // the next one

    void SetAddAnima(Ref<Animator> anima, std::string curStateName);

private:
    void OnEnable() override;
    void Update() override;
};
