#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

class Animator;
class Biont;

/// One attack of the actor above it. While shown, it shows and hides its steps in time with the actor's animation, and
/// then hides itself, which ends the attack. Each step does its work when it is shown.
class NormalSkill : public Component {
public:
    /// Its times are normalised times of the actor's animation.
    struct SkillStep {
        float StartWithAnim = 0;
        float HideWithAnim = 0;  // for the last step, also the end of the attack
        bool isAutoHide = false;
        Ref<Object> skillStepTF;
    };

    float skillCd = 0;           // seconds before it starts, once it has been chosen
    List<SkillStep> SkillSteps;  // in order; without any, the target is hit at the animation's end
    Curve SkillAnimSpeed{1.0f};
    int CurSkillStepI = 0;  // how many steps have been shown

    /// Gives a running animator the speed that the attack has at that time.
    void Pace(Animator& animator, float normalizedTime) const;

private:
    void OnLoaded(const Json& source) override;
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void HideFinishedSteps(float time);
    void EndIfDone(float time);

    Ref<Biont> biont;
};
