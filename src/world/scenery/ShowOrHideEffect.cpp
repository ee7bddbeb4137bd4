/*
 * Switching the first component on shows one object and hides the other, and switching it off
 * hides both; the second component gives its own object a Scenery after a delay, unless it has one
 * by then.
 */
#include "world/scenery/ShowOrHideEffect.h"

#include "engine/reflect/Register.h"
#include "engine/render/stage/Scenery.h"
#include "framework/base/Tool.h"

REGISTER(ShowOrHideEffect, Component, FIELDS(showTF, HideTF));
REGISTER(StaticCombine, Component);

namespace {

constexpr float kCombineDelay = 3;  // game seconds, so that what settles at the start has settled

}  // namespace

void ShowOrHideEffect::OnEnable() {
    if (showTF) {
        showTF->Show();
    }
    if (HideTF) {
        HideTF->Hide();
    }
}

void ShowOrHideEffect::OnDisable() {
    if (showTF) {
        showTF->Hide();
    }
    if (HideTF) {
        HideTF->Hide();
    }
}

void StaticCombine::Start() {
    Tool::SetCoroutine(*this, Guarded([this] { Owner().GetOrAdd<Scenery>(); }), kCombineDelay);
}
