#include "framework/ui/PanelInAni.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Register.h"

REGISTER(PanelInAni, Component, FIELDS(inAni));

void PanelInAni::Update() {
    if (aniOverAction && inAni->CurrentState().HasEnded()) {
        // A copy, since the action may replace itself.
        const std::function<void()> action = aniOverAction;
        action();
    }
}
