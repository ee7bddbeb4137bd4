/*
 * Passes a weather kind on to an animator, and only when it differs from the last kind set.
 */
#include "world/scenery/DynamicObject.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Register.h"

REGISTER(DynamicObject, Component, STATE(curType, animator), CALLS(SetState));

void DynamicObject::OnCreate() {
    animator = Owner().GetInChildren<Animator>(Hidden::Include);
}

void DynamicObject::SetState(weatherType type) {
    if (type == curType) {
        return;
    }
    curType = type;
    if (animator) {
        // The number is the kind's place in weatherType, with Snow as 1, so the animator depends
        // on that order.
        animator->SetInteger("StateI", static_cast<int>(type));
    }
}
