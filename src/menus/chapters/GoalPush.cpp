#include "menus/chapters/GoalPush.h"

#include "engine/reflect/Register.h"
#include "framework/ui/ClickRouter.h"
#include "menus/chapters/PanelLevelGoalEndLess.h"
#include "menus/chapters/PushRoleShow.h"
#include "state/Data.h"

REGISTER(GoalPush, Component, FIELDS(selectrole1, selectrole2, pushRoleShow), CALLS(BtnRole1, BtnRole2));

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
}

void GoalPush::PickTab(RoleType type) {
    PlayClickSound();
    pushRoleShow->roleType = type;
    showPushDetails();
}
