#pragma once

#include "engine/scene/Component.h"
#include "state/RoleType.h"

class ShowCostBtn;

/// The buy, upgrade and repair buttons of the role that a result screen offers. At most one is shown.
class SettleBtnContrl : public Component {
public:
    Ref<ShowCostBtn> btnUnLock;
    Ref<Object> btnUpLv;
    Ref<Object> btnRepair;

    void showSettleBtn(RoleType newRoleType, int newRoleI);
    void updateBtn();
    void hideBtn();

    void BtnUnLock();
    void BtnUpdateLv();
    void BtnRepair();

private:
    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;
};
