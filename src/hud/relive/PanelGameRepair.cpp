/*
 * Asks whether to pay for a broken role's repair, then passes control back to the goal screen that
 * is open. Opening stores the role and its price, which the repair button uses later. Closing by
 * either button resumes the start of the level.
 */
#include "hud/relive/PanelGameRepair.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "framework/ui/ClickRouter.h"
#include "menus/chapters/PanelLevelGoal.h"
#include "menus/roles/RolePortrait.h"
#include "state/Data.h"
#include "state/items/LItemManager.h"
#include "state/tables/Constant.h"

#include "menus/chapters/PanelLevelGoalEndLess.h"
#include "menus/roles/RoleRepair.h"

REGISTER(PanelGameRepair, StackedPanel, FIELDS(portrait, repairWord, btnBack, btnRepair), STATE(self, roleType, roleI),
         CALLS(BtnRepair),
         CALL_AS("OpenPanel", [] { PanelGameRepair::OpenPanel(RoleType::T_Tank, Data::self->curPlayerI); }));

void PanelGameRepair::OnCreate() {
    WhenClicked(btnBack, WithClickSound([this] { BtnBack(); }));
    WhenClicked(btnRepair, WithClickSound([this] { BtnRepair(); }));
}

void PanelGameRepair::openPanel(RoleType newRoleType, int newRoleI) {
    roleType = newRoleType;
    roleI = newRoleI;
    Owner().Show();
    portrait->Show(roleType, roleI);
    // Kept in a member so that the sum in the text is also the sum charged. Row 0 must exist,
    // since value() has nothing to return without it.
    repairdata = RoleCostData::self->getRepairCost(0).value();
    const std::string& name = LItemManager::Instance().GetItem(ItemID::GetRoleItemID(roleType, roleI))->name;
    const std::string currency = Constant::getObjStr(static_cast<int>(repairdata.costType));
    repairWord->SetText(
        fmt::format("{}已经完全破损，\n是否花费{}{}修复至满耐久？", name, repairdata.costNum, currency));
}

void PanelGameRepair::BtnBack() {
    exitPanel();
    CheckRepairOther();
}

void PanelGameRepair::BtnRepair() {
    // If the purchase does not go through, the panel stays open and the player can still go back.
    if (BuyRepair({roleType, roleI}, repairdata.costNum)) {
        BtnBack();
    }
}

void PanelGameRepair::CheckRepairOther() const {
    // A tank asks for the plane to be checked next and a plane does not, so the chain ends there.
    // If neither goal screen is active, nothing is started.
    const bool checksPlane = roleType == RoleType::T_Tank;
    if (PanelLevelGoalEndLess::bePanelActive()) {
        PanelLevelGoalEndLess::self->BtnStart(false, checksPlane);
    } else if (PanelLevelGoal::bePanelActive()) {
        PanelLevelGoal::self->BtnStart(false, checksPlane);
    }
}
