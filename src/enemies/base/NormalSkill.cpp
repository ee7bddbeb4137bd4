/*
 * Runs an attack off the actor's animation clock. Showing the object resets the step count; each
 * update then hides finished steps, shows at most one due step and tests for the end. Hiding the
 * object hides its steps too, so an interrupted attack leaves none behind.
 */
#include "enemies/base/NormalSkill.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Register.h"
#include "player/Biont.h"

RECORD(NormalSkill::SkillStep, FIELDS(StartWithAnim, HideWithAnim, isAutoHide, skillStepTF));
REGISTER(NormalSkill, Component, FIELDS(skillCd, SkillSteps, SkillAnimSpeed), STATE(CurSkillStepI));

void NormalSkill::OnLoaded(const Json& source) {
    if (Owner().IsActive()) {
        source.Fail("an attack must be authored inactive");
    }
    for (const SkillStep& step : SkillSteps) {
        if (!step.skillStepTF || step.skillStepTF->IsActive()) {
            source.Fail("each step of an attack needs an object that is authored inactive");
        }
    }
    // Pace leaves an animator at speed 0 alone, so a curve value of 0 would stop the clock for
    // good.
    const auto isStill = [](const Curve::Key& key) { return key.value <= 0; };
    if (SkillAnimSpeed.Keys().empty() || std::ranges::any_of(SkillAnimSpeed.Keys(), isStill)) {
        source.Fail("SkillAnimSpeed must stay above 0, or the attack never ends");
    }
}

void NormalSkill::OnCreate() {
    biont = Owner().GetInParents<Biont>();
}

void NormalSkill::OnEnable() {
    CurSkillStepI = 0;
}

void NormalSkill::OnDisable() {
    for (const SkillStep& step : SkillSteps) {
        if (step.skillStepTF) {
            step.skillStepTF->Hide();
        }
    }
}

void NormalSkill::Pace(Animator& animator, float normalizedTime) const {
    if (animator.speed > 0) {
        animator.speed = SkillAnimSpeed.Evaluate(normalizedTime);
    }
}

// With automatic steps at 0.2 to 0.4 and 0.5 to 0.8, the second is shown at 0.5, which brings the
// count to 2. At 0.8 it is hidden and the attack ends in that same update, because the end is
// tested last.
void NormalSkill::Update() {
    if (!biont->GetIsCanUpdate()) {
        return;
    }
    const float time = biont->curAnimatorStateInfo.normalizedTime;
    HideFinishedSteps(time);
    if (SkillSteps.HasIndex(CurSkillStepI) && time >= SkillSteps[CurSkillStepI].StartWithAnim) {
        SkillSteps[CurSkillStepI++].skillStepTF->Show();
    }
    EndIfDone(time);
}

void NormalSkill::HideFinishedSteps(float time) {
    for (int i = 0; i < CurSkillStepI; ++i) {
        const SkillStep& step = SkillSteps[i];
        if (step.isAutoHide && time >= step.HideWithAnim) {
            step.skillStepTF->Hide();
        }
    }
}

void NormalSkill::EndIfDone(float time) {
    // A step without isAutoHide has to be hidden by something else, since the attack lasts while
    // one is shown.
    if (!SkillSteps.empty() && CurSkillStepI == SkillSteps.Count()) {
        const auto isShown = [](const SkillStep& step) { return step.skillStepTF->IsActive(); };
        if (std::ranges::none_of(SkillSteps, isShown) && time >= SkillSteps.Last().HideWithAnim) {
            Owner().Hide();
        }
    } else if (time >= 1) {
        Owner().Hide();
        if (const Ref<Biont> victim = biont->attackTargetObj; victim && !victim->isDead) {
            victim->SetReceiveAttack(biont->GetDamage(), kZero, false, HurtType::Red, 0, false);
        }
    }
}
