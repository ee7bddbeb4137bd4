/*
 * Steps through a list of effects in time with one animator state. Update() fires the entry at
 * pointEffI once the state has reached its time, at most one per frame, and hides the object after
 * the last.
 */
#include "framework/effects/AddAnimaEffect.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Register.h"

REGISTER(AddAnimaEffect, Component, FIELDS(pointEffects, beUpdateSelf, myAnimator, curAniName), STATE(pointEffI));

void AddAnimaEffect::SetAddAnima(Ref<Animator> anima, std::string curStateName) {
    myAnimator = anima;
    curAniName = std::move(curStateName);
    Owner().Show();
    pointEffI = 0;
}

void AddAnimaEffect::OnEnable() {
    for (const AnimaPointEffect& point : pointEffects) {
        // Pool templates are left as they are; other effects stay hidden until their turn.
        if (point.effectObj && !point.beCreatObj) {
            point.effectObj->Hide();
        }
    }
    pointEffI = 0;
}

void AddAnimaEffect::Update() {
    if (!beUpdateSelf || !myAnimator || !pointEffects.HasIndex(pointEffI)) {
        return;
    }
    const AnimatorStateInfo state = myAnimator->CurrentState();
    const AnimaPointEffect& point = pointEffects[pointEffI];
    // Only the next entry is looked at, so the list should be in order of aniTime: with 0.5 before
    // 0.2, both wait for 0.5.
    if (!state.IsName(curAniName) || state.normalizedTime < point.aniTime || !point.effectObj) {
        return;
    }
    point.SetAnimaPoint();
    if (++pointEffI == pointEffects.Count()) {
        Owner().Hide();
    }
}
