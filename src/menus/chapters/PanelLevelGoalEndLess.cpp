/*
 * Opens the goal screen of the endless mode and decides what its start button does: repair a
 * broken role, start a run, or open the heart tips when the energy call refuses.
 */
#include "menus/chapters/PanelLevelGoalEndLess.h"

#include "engine/reflect/Register.h"
#include "flow/endless/BtnEndless.h"
#include "hud/relive/PanelGameRepair.h"
#include "shop/prompts/PanelHeartTips.h"
#include "state/EnargyMgr.h"

REGISTER(PanelLevelGoalEndLess, GoalScreen, STATE(self),
         CALL_AS("OpenPanel", [] { PanelLevelGoalEndLess::OpenPanel(); }));

namespace {

// Chapters count from 0, so index 6 is the seventh.
constexpr int kSeventhChapter = 6;
constexpr int kEnergyPerRun = 1;

}  // namespace

void PanelLevelGoalEndLess::openPanel() {
    Owner().Show();
    PlayIntro(kSeventhChapter);
}

void PanelLevelGoalEndLess::BtnStart(bool showRepairTank, bool showRepairPlane) {
    TakeFingerBack();
    // Repair is tested first, so a press with a broken role does not reach the energy call.
    if (const std::optional<Role> broken = BrokenRole(showRepairTank, showRepairPlane)) {
        PanelGameRepair::OpenPanel(broken->roleType, broken->roleI);
    } else if (EnargyMgr::self->updateEnargy(kEnergyPerRun)) {
        btnStartTF->Get<BtnEndless>()->btnWujin();
    } else {
        PanelHeartTips::OpenPanel();
    }
}
