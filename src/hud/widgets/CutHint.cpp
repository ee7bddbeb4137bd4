/*
 * Looks in each frame for a roped barrier near the tank and times how long one is found without a
 * break. Once the wait is long enough, the hint is shown and moved over the middle of the rope.
 * The search result drives both the timer and the display, so losing the rope hides the hint and
 * restarts the wait.
 */
#include "hud/widgets/CutHint.h"

#include <cmath>

#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "flow/teach/PanelTeach.h"
#include "framework/base/Tool.h"
#include "framework/ui/UiMgr.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "world/rope/Rope2.h"

REGISTER(CutHint, Component, FIELDS(hint, waitSeconds, reach), STATE(waited));

Ref<Rope2> CutHint::BarringRope() const {
    if (!Player::self || Data::self->isGameWin) {
        return nullptr;
    }
    const float tankZ = Player::self->Owner().Position().z;
    for (const Ref<RopeBarrier>& barrier : World::All<RopeBarrier>()) {
        // The distance counts both ways along z: with a reach of 14 and the tank at 100, barriers
        // from 86 to 114 qualify.
        if (!barrier->Owner().IsShown() || std::abs(barrier->Owner().Position().z - tankZ) > reach) {
            continue;
        }
        const Ref<Rope2> rope = barrier->Owner().GetInParents<Rope2>();
        // Follow reads both end points without checking them, so a rope that lacks one must not be
        // returned.
        if (rope && rope->PointA && rope->PointB && rope->jointCount > 0) {
            return rope;
        }
    }
    return nullptr;
}

void CutHint::OnLoaded(const Json& source) {
    if (!hint) {
        source.Fail("needs the hint to show");
    }
}

void CutHint::OnEnable() {
    waited = 0;
    hint->Hide();
}

void CutHint::Update() {
    const Ref<Rope2> rope = BarringRope();
    waited = rope ? waited + Tool::deltaTime : 0;
    // The timer runs on under a teaching panel, so the hint can appear as soon as that panel
    // closes.
    const bool isShown = rope && waited >= waitSeconds && !PanelTeach::bePanelActive();
    hint->SetActive(isShown);
    if (isShown) {
        Follow(*rope);
    }
}

void CutHint::Follow(const Rope2& rope) const {
    const Ref<Camera> camera = Camera::Main();
    if (camera && UiMgr::self && UiMgr::self->UICamera) {
        const Vec3 middle = (rope.PointA->Position() + rope.PointB->Position()) * 0.5f;
        const Vec3 onScreen = camera->WorldToScreenPoint(middle);
        hint->SetPosition(WithZ(UiMgr::self->UICamera->ScreenToWorldPoint(onScreen), 1));
    }
}
