/*
 * Copies the target's position onto its own object in each Update, and returns the object to the
 * origin once the target is cleared or gone.
 */
#include "world/mechanisms/MoveWithPlatform.h"

#include "engine/reflect/Register.h"

REGISTER(MoveWithPlatform, Component, STATE(targetTF, isMoving));

void MoveWithPlatform::SetMove(Ref<Object> target) {
    targetTF = target;
    isMoving = static_cast<bool>(target);
    if (!isMoving) {
        Owner().SetPosition(kZero);
    }
}

void MoveWithPlatform::Update() {
    if (!isMoving) {
        return;
    }
    if (targetTF) {
        Owner().SetPosition(targetTF->Position());
    } else {
        SetMove(nullptr);
    }
}
