#pragma once

#include "engine/scene/Component.h"
#include "state/RoleType.h"

class GoalPush;
class ShowCostBtn;

/// The one button of an offered role: unlock, level up or repair, with its price.
class pushBtnContrl : public Component {
public:
    Ref<GoalPush> goalPush;
    Ref<ShowCostBtn> unLockBtn;
    Ref<ShowCostBtn> upLVBtn;
    Ref<ShowCostBtn> repairBtn;

    /// An index of -1 stands for the role in use.
    void showDetials(RoleType newRoleType, int newRoleI);

    void BtnUnLock();
    void BtnUpLv();
    void BtnRepair();

private:
    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;
};
