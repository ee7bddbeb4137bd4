#pragma once

#include "engine/scene/Component.h"

class Biont;

/// Shows the steps of a skill at set points of its caster's animation, and hides itself when that is over.
class Skill : public Component {
public:
    /// An object, and the normalised times at which it is shown and hidden.
    struct SkillStep {
        float StartWithAnim = 0;
        float HideWithAnim = 0;
        bool isAutoHide = false;
        Ref<Object> skillStepTF;
    };

    List<SkillStep> SkillSteps;  // in the order in which they start
    bool isStopByFrozen = false;
    bool isSkillPre = false;  // it follows the animator's state "SkillPre", not "Skill"

private:
    friend Registration<Skill>;

    void OnLoaded(const Json& source) override;
    void OnCreate() override;
    void OnEnable() override { CurSkillStepI = 0; }
    void Update() override;
    void OnDisable() override;

    void HideLatestStepIfDue(float time) const;
    void StartNextStepIfDue(float time);
    bool isAllSonHide() const;

    Ref<Biont> biont;
    int CurSkillStepI = 0;  // the next one to start
};
