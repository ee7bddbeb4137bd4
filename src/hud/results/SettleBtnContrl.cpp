/*
 * Picks the one button that fits the offered role and starts the matching purchase, upgrade or
 * repair. showSettleBtn stores the role, and the button handlers then act on that stored pair, so
 * it has to run before any of them.
 */
#include "hud/results/SettleBtnContrl.h"

#include "engine/reflect/Register.h"
#include "menus/roles/PanelRepairTips.h"
#include "menus/roles/PanelUpdate.h"
#include "services/log/Logment.h"
#include "shop/widgets/ShowCostBtn.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/tables/RoleCostData.h"

REGISTER(SettleBtnContrl, Component, FIELDS(btnUnLock, btnUpLv, btnRepair));

void SettleBtnContrl::showSettleBtn(RoleType newRoleType, int newRoleI) {
    roleType = newRoleType;
    roleI = newRoleI;
    updateBtn();
}

void SettleBtnContrl::updateBtn() {
    hideBtn();
    const RoleCostData& prices = *RoleCostData::self;
    // Ownership is tested before level, so a role that isn't owned shows its price whatever level
    // is stored for it.
    if (!GameDataSave::BeHas(roleType, roleI)) {
        btnUnLock->Owner().Show();
        btnUnLock->setShowBtn(prices.CostOf(roleType, roleI).buyRoleCost);
    } else if (GameDataSave::GetLevel(roleType, roleI) < prices.MaxLevel) {
        btnUpLv->Show();
    } else {
        btnRepair->Show();
    }
}

void SettleBtnContrl::hideBtn() {
    btnUnLock->Owner().Hide();
    btnUpLv->Hide();
    btnRepair->Hide();
}

void SettleBtnContrl::BtnUnLock() {
    // The callback keeps its own copy of the role, because showSettleBtn may have put another one
    // in the fields by the time it runs.
    Data::self->unLockGameRoleBuy(roleType, roleI, Guarded([this, bought = Role{roleType, roleI}] {
                                      updateBtn();
                                      int& inUse = bought.roleType == RoleType::T_Tank ? Data::self->curPlayerI
                                                                                       : Data::self->curFollowCI;
                                      // The index in use only moves up: with 3 in use, buying 2
                                      // leaves 3, while buying 4 selects 4.
                                      inUse = std::max(inUse, bought.roleI);
                                  }));
}

void SettleBtnContrl::BtnUpdateLv() {
    Logment::GetInstance().SendPageLog(false, "升级按钮", "升级");
    PanelUpdate::OpenPanel(roleType, roleI, false);
}

void SettleBtnContrl::BtnRepair() {
    PanelRepairTips::OpenPanel(roleType, roleI);
}
