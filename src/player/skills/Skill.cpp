/*
 * Shows and hides the objects of a skill's steps in time with the caster's animation. Update does
 * nothing unless the biont's animator is in SkillPre or Skill, whichever isSkillPre selects; then
 * it compares the normalized time, where 1 is one full play, with the steps' start and hide times.
 * CurSkillStepI counts the steps started. Hiding the owner ends the skill, and OnDisable hides the
 * steps.
 */
#include "player/skills/Skill.h"

#include "engine/reflect/Register.h"
#include "player/Biont.h"

RECORD(Skill::SkillStep, FIELDS(StartWithAnim, HideWithAnim, isAutoHide, skillStepTF));
REGISTER(Skill, Component, FIELDS(SkillSteps, isStopByFrozen, isSkillPre), STATE(CurSkillStepI));

void Skill::OnLoaded(const Json& source) {
    if (SkillSteps.empty() || std::ranges::any_of(SkillSteps, [](const SkillStep& s) { return !s.skillStepTF; })) {
        source.Fail("a Skill needs SkillSteps, each with a skillStepTF");
    }
}

void Skill::OnCreate() {
    biont = Owner().GetInParents<Biont>();
}

void Skill::Update() {
    if (!biont->curAnimatorStateInfo.IsName(isSkillPre ? "SkillPre" : "Skill")) {
        return;
    }
    if (isStopByFrozen && biont->curDebuffType == HurtType::Forzen) {
        Owner().Hide();
        return;
    }
    const float time = biont->curAnimatorStateInfo.normalizedTime;
    // Hiding comes first because a newly started step becomes the latest, and the one before is no
    // longer checked: with both times at 0.5, step 0 hides and then step 1 shows.
    HideLatestStepIfDue(time);
    StartNextStepIfDue(time);
    // Once the last step has started, the skill waits for all of them.
    if (time >= 1 && (CurSkillStepI < SkillSteps.Count() || isAllSonHide())) {
        Owner().Hide();
    }
}

void Skill::OnDisable() {
    for (const SkillStep& step : SkillSteps) {
        if (step.skillStepTF) {
            step.skillStepTF->Hide();
        }
    }
}

void Skill::HideLatestStepIfDue(float time) const {
    if (CurSkillStepI == 0) {
        return;
    }
    const SkillStep& latest = SkillSteps[CurSkillStepI - 1];
    if (latest.isAutoHide && time >= latest.HideWithAnim) {
        latest.skillStepTF->Hide();
    }
}

void Skill::StartNextStepIfDue(float time) {
    if (SkillSteps.HasIndex(CurSkillStepI) && time >= SkillSteps[CurSkillStepI].StartWithAnim) {
        SkillSteps[CurSkillStepI].skillStepTF->Show();
        ++CurSkillStepI;
    }
}

bool Skill::isAllSonHide() const {
    // A step without isAutoHide has to become inactive by other means before this can be true.
    return std::ranges::none_of(SkillSteps, [](const SkillStep& step) { return step.skillStepTF->IsActive(); });
}
