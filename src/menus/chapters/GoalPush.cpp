#include "menus/chapters/GoalPush.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "framework/ui/ClickRouter.h"
#include "menus/chapters/PanelLevelGoalEndLess.h"
#include "menus/chapters/PushRoleShow.h"
#include "menus/roles/RoleRepair.h"
#include "state/Data.h"

REGISTER(GoalPush, Component, FIELDS(selectrole1, selectrole2, pushRoleShow, tankWorn, planeWorn),
         CALLS(BtnRole1, BtnRole2));

namespace {

/// Every third chapter, or endless run, offers a plane.
constexpr int kPlanePeriod = 3;

}  // namespace

void GoalPush::OnEnable() {
    // A panel that is looked at outside the game has no saved game.
    if (!Data::self) {
        return;
    }
    const Data& data = *Data::self;
    const int played = PanelLevelGoalEndLess::bePanelActive() ? data.EnterEndLessModelNum : data.selectChapterI;
    pushRoleShow->roleType = (played + 1) % kPlanePeriod == 0 ? RoleType::T_Plane : RoleType::T_Tank;
}

void GoalPush::showPushDetails() {
    pushRoleShow->showDetials();
    selectrole1->SetActive(pushRoleShow->roleType == RoleType::T_Tank);
    selectrole2->SetActive(pushRoleShow->roleType == RoleType::T_Plane);
    ShowWorn(tankWorn, RoleType::T_Tank);
    ShowWorn(planeWorn, RoleType::T_Plane);
}

// The start asks for a repair only of a wreck, so a role worn down in the chapters before says here what it has left.
void GoalPush::ShowWorn(const Ref<Text>& share, RoleType type) {
    if (!share) {
        return;
    }
    const int percent = DurabilityPercentOf({type, Data::self->RoleInUse(type)});
    share->Owner().Parent()->SetActive(percent < 100);
    share->SetText(fmt::format("{}%", percent));
}

void GoalPush::PickTab(RoleType type) {
    PlayClickSound();
    pushRoleShow->roleType = type;
    showPushDetails();
}
