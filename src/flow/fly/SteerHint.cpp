/*
 * Decides in each Update whether the steering hint shows, and keeps it at the plane's place. Two
 * totals decide it: the seconds in which the plane could be steered, and the distance it went
 * under a held pointer. OnEnable clears both, while a loss of control only hides the hint and
 * keeps them.
 */
#include "flow/fly/SteerHint.h"

#include "engine/platform/Input.h"
#include "engine/platform/Settings.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "flow/fly/FlyShootModel.h"
#include "flow/teach/PanelTeach.h"
#include "framework/base/Tool.h"
#include "framework/ui/UiMgr.h"
#include "player/plane/FollowC.h"
#include "state/Data.h"

REGISTER(SteerHint, Component, FIELDS(hint, waitSeconds, learntDistance), STATE(waited, dragged));

namespace {

bool IsPlaneSteerable() {
    const FollowC* plane = FollowC::self.Pointer();
    const FlyShootModel* mode = FlyShootModel::self.Pointer();
    return plane && mode && mode->curFlyModelState == FlyModelState::Fly_Run && plane->BeControlMove &&
           !plane->isDead && !Data::self->isGameWin;
}

bool IsPointerDown() {
    return Settings::touchInput ? Input::TouchCount() > 0 : Input::MouseHeld();
}

}  // namespace

void SteerHint::OnLoaded(const Json& source) {
    if (!hint) {
        source.Fail("needs the hint to show");
    }
}

void SteerHint::OnEnable() {
    waited = 0;
    dragged = 0;
    isSteering = false;
    hint->Hide();
}

void SteerHint::Update() {
    // The first steerable frame only records the place. Otherwise a move made while the player had
    // no control would count as a drag.
    const bool wasSteering = std::exchange(isSteering, IsPlaneSteerable());
    if (!isSteering) {
        hint->Hide();
        return;
    }
    const Vec3 place = FollowC::self->Owner().Position();
    if (wasSteering && IsPointerDown()) {
        dragged += Length(place - lastPlace);
    }
    lastPlace = place;
    waited += Tool::deltaTime;
    // By default it shows from 1.5 seconds on, until 4 units are dragged; a drag of 3 units does
    // not restart the wait.
    const bool isShown = dragged < learntDistance && waited >= waitSeconds && !PanelTeach::bePanelActive();
    hint->SetActive(isShown);
    if (isShown) {
        Follow(place);
    }
}

void SteerHint::Follow(Vec3 place) const {
    const Ref<Camera> camera = Camera::Main();
    if (camera && UiMgr::self && UiMgr::self->UICamera) {
        const Vec3 onScreen = camera->WorldToScreenPoint(place);
        hint->SetPosition(WithZ(UiMgr::self->UICamera->ScreenToWorldPoint(onScreen), 1));
    }
}
