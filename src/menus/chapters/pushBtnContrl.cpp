/*
 * Gives an offered role its one button and acts on the press. showDetials stores the role and
 * chooses by its state: buy it if it is not owned, else raise it, else repair it. The press
 * handlers act on the stored role, so showDetials must run before them.
 */
#include "menus/chapters/pushBtnContrl.h"

#include "engine/reflect/Register.h"
#include "menus/chapters/GoalPush.h"
#include "menus/roles/PanelRepairTips.h"
#include "menus/roles/PanelUpdate.h"
#include "menus/roles/RoleRepair.h"
#include "services/log/Logment.h"
#include "shop/widgets/ShowCostBtn.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/tables/RoleCostData.h"

REGISTER(pushBtnContrl, Component, FIELDS(goalPush, unLockBtn, upLVBtn, repairBtn),
         CALLS(BtnUnLock, BtnUpLv, BtnRepair));

namespace {

void Offer(ShowCostBtn& button, const CostDatas& price) {
    button.Owner().Show();
    button.setShowBtn(price);
}

}  // namespace

void pushBtnContrl::showDetials(RoleType newRoleType, int newRoleI) {
    // All three are hidden first, since the role shown before may have left a different one up.
    for (const Ref<ShowCostBtn>& button : {unLockBtn, upLVBtn, repairBtn}) {
        button->Owner().Hide();
    }
    roleType = newRoleType;
    roleI = newRoleI == -1 ? Data::self->RoleInUse(roleType) : newRoleI;

    const RoleCostData& prices = *RoleCostData::self;
    if (!GameDataSave::BeHas(roleType, roleI)) {
        Offer(*unLockBtn, prices.CostOf(roleType, roleI).buyRoleCost);
    } else if (const int level = GameDataSave::GetLevel(roleType, roleI); level < prices.MaxLevel) {
        // Indexed by the present level: a role at level 2 reads entry 2. A damaged role below the
        // top level is offered this and not the repair.
        Offer(*upLVBtn, prices.upLVCost[level]);
    } else if (const std::optional<CostDatas> repair = RepairPriceOf({roleType, roleI})) {
        Offer(*repairBtn, *repair);
    } else {
        // A whole role keeps its repair button, which costs nothing and says so when pressed.
        repairBtn->Owner().Show();
        repairBtn->hideBtn();
    }
}

void pushBtnContrl::BtnUnLock() {
    // A purchase with money answers later, when the showcase may offer another role.
    Data::self->unLockGameRoleBuy(roleType, roleI, [type = roleType, bought = roleI, showcase = goalPush] {
        Data& data = *Data::self;
        int& inUse = type == RoleType::T_Tank ? data.curPlayerI : data.curFollowCI;
        // A purchase does not step the choice down: with 3 in use, buying 4 selects 4, but buying
        // 1 leaves 3.
        inUse = std::max(inUse, bought);
        data.SetSaveData();
        if (showcase) {
            showcase->showPushDetails();
        }
    });
}

void pushBtnContrl::BtnUpLv() {
    Logment::GetInstance().SendPageLog(false, "升级", "面板升级子界面");
    PanelUpdate::OpenPanel(roleType, roleI, false);
}

void pushBtnContrl::BtnRepair() {
    PanelRepairTips::OpenPanel(roleType, roleI);
}
