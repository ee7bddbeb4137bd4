/*
 * Checks the Animator's current state on each update and, once it has ended, calls `OnEnded` and
 * then hides the object.
 */
#include "hud/widgets/Banner.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Register.h"

REGISTER(Banner, Component);

void Banner::OnLoaded(const Json& source) {
    if (!Has<Animator>()) {
        source.Fail("a banner needs an Animator on its own object");
    }
}

void Banner::Update() {
    if (Get<Animator>()->CurrentState().HasEnded()) {
        OnEnded();
        Owner().Hide();
    }
}
