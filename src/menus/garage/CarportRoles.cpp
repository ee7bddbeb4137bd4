/*
 * Makes the models of one kind of role at creation, one per mount, and then shows, turns and
 * slides them. The role index ties together holders, mounts and models, and roleI picks the one
 * that slides and animations address. Slides move the whole carport, not a single model, and share
 * one tween so that a new slide replaces the last.
 */
#include "menus/garage/CarportRoles.h"

#include "engine/reflect/Register.h"
#include "framework/base/WDebug.h"
#include "menus/garage/UICamera.h"
#include "menus/garage/models/UiRole.h"
#include "state/Data.h"

REGISTER(CarportRoles, Component, FIELDS(roleType, uiRoles, rolesItem, cameraTF, MoveOutTime), STATE(roleI, initPos),
         CALLS(ShowChangeRoles, ShowTanks, hideRoles, moveLeftOutRoles, moveRightOutRoles, moveLeftInRoles,
               moveRightInRoles, ShowSpecialAni));

namespace {

constexpr float kYawFromCamera = 150;
constexpr float kSpinSeconds = 5;
constexpr float kLongestSlide = 0.3f;  // the screens swap the model this long after sending it out

}  // namespace

void CarportRoles::OnLoaded(const Json& source) {
    const int count = Data::RoleCount(roleType);
    if (uiRoles.Count() != count || rolesItem.Count() != count) {
        source.Fail(fmt::format("needs a holder and a mount for each of {} roles", count));
    }
    // The default of 0.25 passes; 0.35 would fail the load, as the swap would come before the
    // slide's end.
    if (MoveOutTime > kLongestSlide) {
        source.Fail(fmt::format("a slide must end within {} seconds", kLongestSlide));
    }
}

void CarportRoles::OnCreate() {
    for (const TemplateRef& model : UiRole::TemplatesOf(roleType)) {
        // The count before adding is the new model's index.
        const int index = roles.Count();
        roles.Add(model->Copy(rolesItem[index]));
        roles[index]->Get<UiRole>()->SetRoleI(index);
    }
    initPos = Owner().Position();
    distance = Distance(initPos, cameraTF->Owner().Position());
}

void CarportRoles::OnEnable() {
    InitDragonAni();
}

void CarportRoles::ShowChangeRoles(int index) {
    roleI = index;
    ShowTanks(index);
    // A camera yaw of -57 gives the holder a yaw of 93; its tilt is reset to zero.
    uiRoles[index]->SetEulerAngles(kUp * (cameraTF->Owner().EulerAngles().y + kYawFromCamera));
}

void CarportRoles::ShowTanks(int index) {
    hideRoles();
    uiRoles[index]->Show();
}

void CarportRoles::hideRoles() {
    for (const Ref<Object>& holder : uiRoles) {
        holder->Hide();
    }
}

void CarportRoles::ReturnHome() {
    slide.Kill();
    // The models and initPos are both set in OnCreate. Before that, initPos is no real home and
    // the carport must stay where it is.
    const bool knowsItsHome = !roles.empty();
    if (knowsItsHome) {
        Owner().SetPosition(initPos);
    }
}

void CarportRoles::ShowSpecialAni() {
    ShownModel().SetShowSpecialAni();
}

Tween CarportRoles::SetRoleRotationRound() {
    const Ref<Object> holder = uiRoles[roleI];
    // One turn takes 5 seconds, or 72 degrees a second. The end angle equals the start, so without
    // Beyond360 there would be nothing to turn through. The caller holds this tween; ReturnHome
    // does not end it.
    return Tween::RotateLocal(holder, holder->LocalEulerAngles() - kUp * 360.0f, kSpinSeconds, RotateMode::Beyond360)
        .SetLoops(Tween::kForever);
}

UiRole& CarportRoles::ShownModel() const {
    return *roles[roleI]->Get<UiRole>();
}

void CarportRoles::InitDragonAni() const {
    if (roleType == RoleType::T_Tank && roleI == Data::DragonID) {
        ShownModel().ShowCurrentFigure();
    }
}

Vec3 CarportRoles::Edge(Side side) const {
    const auto [upperLeft, upperRight, lowerLeft, lowerRight] = cameraTF->GetCorners(distance);
    // Only the side matters: the carport keeps its own height, so that it slides level.
    return WithY(side == Side::Left ? upperLeft : lowerRight, Owner().Position().y);
}

Tween CarportRoles::SlideTo(Vec3 position) {
    slide.Kill();
    slide = Tween::Move(Owner(), position, MoveOutTime);
    return slide;
}

void CarportRoles::SlideIn(Side side) {
    WDebug::WLog(side == Side::Left ? "左边进入英雄:" : "右边进入英雄:", roleI);
    ShownModel().ScaleAnimator();
    InitDragonAni();
    Owner().SetPosition(Edge(side));
    // The model may be hidden, or roleI changed, during the slide, so both are read on arrival.
    SlideTo(initPos).OnComplete(Guarded([this] {
        if (roles[roleI]->IsShown()) {
            ShownModel().showRoleAppear();
        }
    }));
}
