/*
 * Breaks whatever the strength of the hit, as long as the crate is in the camera's view, then
 * plays its animation, effect and sound and hides itself after delayHide.
 */
#include "world/objects/Box.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Register.h"
#include "framework/base/WDebug.h"
#include "framework/sound/SoundEffectMgr.h"

REGISTER(Box, Biont, FIELDS(colliderTF, delayHide, deadEffect, deadAC), STATE(animator));

void Box::OnCreate() {
    animator = Owner().GetInChildren<Animator>(Hidden::Include);
    isNeedRotate = true;
    isNeedInitRotate = true;
}

void Box::SetReceiveAttack(int /*attack*/, Vec3 /*force*/, bool /*isCrit*/, HurtType /*hurtType*/, float /*debuffTm*/,
                           bool /*isSetDeadLine*/) {
    WDebug::WLog("打坏箱子");
    // Hits during the delay before hiding end here, so the effects don't play twice.
    if (isDead || !GetBeInCamera()) {
        return;
    }
    if (animator) {
        animator->Play("Dead");
    }
    isDead = true;
    if (colliderTF) {
        colliderTF->Hide();
    }
    if (deadEffect) {
        deadEffect->Show();
    }
    if (deadAC) {
        SoundEffectMgr::self->SetPlayEffectAC(deadAC);
    }
    After(delayHide, [this] { Owner().Hide(); });
}
