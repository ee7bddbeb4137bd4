/*
 * Lets the player leaf through the roles with the arrows or by swiping, for both the hubs and the
 * upgrade screens. Step() moves the selection in Data and saves it, then changeRoleShow() slides
 * the old model out, redraws the screen and slides the new one in. canClick guards the whole
 * sequence, and isChangingRole tells OnClosed() whether it was cut short.
 */
#include "menus/hubs/RoleScreen.h"

#include "engine/reflect/Register.h"
#include "framework/widgets/SelectPoint.h"
#include "framework/widgets/SlideEventTrigger.h"
#include "menus/garage/CarportRoles.h"
#include "menus/garage/PanelCarport.h"
#include "menus/hubs/PanelSelectPlane.h"
#include "menus/hubs/PanelSelectTank.h"
#include "menus/hubs/UpgradeScreen.h"
#include "menus/roles/RoleButtons.h"
#include "state/Data.h"

REGISTER(RoleScreen, StackedPanel, FIELDS(roleType, roleButtons, selectPoints, slideEventTrigger, settleTime),
         STATE(canClick, showSelectChapter), CALLS(showDetials, BtnLeft, BtnRight, BtnClickRole));

namespace {

constexpr float kSlideOutSeconds = 0.3f;

template <class Screen>
void RefreshIfShown() {
    if (Screen::bePanelActive()) {
        Screen::self->showDetials(false);
    }
}

}  // namespace

void RoleScreen::RefreshShown() {
    RefreshIfShown<PanelSelectTank>();
    RefreshIfShown<PanelTankUpdate>();
    RefreshIfShown<PanelSelectPlane>();
    RefreshIfShown<PanelPlaneUpdate>();
}

void RoleScreen::OnCreate() {
    slideEventTrigger->setMoveAction(Guarded([this] { BtnLeft(); }), Guarded([this] { BtnRight(); }),
                                     Guarded([this] { BtnClickRole(); }));
}

void RoleScreen::OnClosed() {
    // The change dies with the screen, and would leave the carport at the edge of the view.
    if (std::exchange(isChangingRole, false) && PanelCarport::self && Data::self) {
        Carousel().ReturnHome();
        Carousel().ShowChangeRoles(Selection());
    }
}

int& RoleScreen::Selection() const {
    // A reference into Data, so callers change the selection by assigning to it.
    return IsTank() ? Data::self->curPlayerI : Data::self->curFollowCI;
}

CarportRoles& RoleScreen::Carousel() const {
    return IsTank() ? *PanelCarport::self->tankCarport : *PanelCarport::self->planeCarport;
}

void RoleScreen::SaveSelection() {
    Data::self->SetSaveData();
}

void RoleScreen::BtnClickRole() {
    if (canClick) {
        Carousel().ShowSpecialAni();
    }
}

void RoleScreen::Step(bool right) {
    if (!canClick) {
        return;
    }
    const int count = Data::RoleCount(roleType);
    // Adding count - 1 steps back without going below zero: with 5 roles, 0 becomes 4 and 3
    // becomes 2.
    Selection() = (Selection() + (right ? 1 : count - 1)) % count;
    SaveSelection();
    Run(changeRoleShow(right));
}

Routine RoleScreen::changeRoleShow(bool right) {
    // Set before the first wait, so that a second Step() cannot start another slide over this one.
    canClick = false;
    isChangingRole = true;
    OnRoleChange(false);
    if (right) {
        Carousel().moveLeftOutRoles();
    } else {
        Carousel().moveRightOutRoles();
    }
    co_await Seconds(kSlideOutSeconds);

    // The old model is out of view by now, so the swap to the new one is not seen.
    showDetials(true);
    if (right) {
        Carousel().moveRightInRoles();
    } else {
        Carousel().moveLeftInRoles();
    }
    co_await Seconds(settleTime);

    // Not reached if the screen closes during the slide; clicks then stay shut until the next
    // opening allows them.
    canClick = true;
    isChangingRole = false;
    OnRoleChange(true);
}
