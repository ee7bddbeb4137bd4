/*
 * Fires the next entry of its list once the given state's normalised time reaches it, at most one
 * per call.
 */
#include "framework/effects/AnimatorEvent.h"

#include "engine/reflect/Register.h"

REGISTER(AnimatorEvent, Component, FIELDS(pointEffects), STATE(pointEffI));

void AnimatorEvent::UpdateAnima(const AnimatorStateInfo& stateInfo) {
    if (pointEffects.HasIndex(pointEffI) && stateInfo.normalizedTime >= pointEffects[pointEffI].aniTime) {
        pointEffects[pointEffI++].SetAnimaPoint();
    }
}
