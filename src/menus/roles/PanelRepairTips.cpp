/*
 * Shows one role's durability and sells its repair. The role is stored before the panel is shown,
 * because Refresh, which runs on opening, reads it. Refresh also keeps the price that BtnRepair
 * later hands to BuyRepair.
 */
#include "menus/roles/PanelRepairTips.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/ClickRouter.h"
#include "menus/chapters/GoalPush.h"
#include "menus/chapters/PanelLevelGoal.h"
#include "menus/chapters/PanelLevelGoalEndLess.h"
#include "menus/hubs/RoleScreen.h"
#include "menus/roles/RolePortrait.h"
#include "menus/roles/RoleRepair.h"
#include "state/Data.h"
#include "state/tables/Constant.h"

REGISTER(PanelRepairTips, StackedPanel,
         FIELDS(portrait, hpSlider, nowHpTX, maxHpTX, costword, btnRepair, btnBack, bgBtn),
         STATE(self, roleType, roleI), CALLS(BtnRepair),
         CALL_AS("OpenPanel", [] { PanelRepairTips::OpenPanel(RoleType::T_Tank, Data::self->curPlayerI); }),
         CALL_AS("OpenPanel", [](RoleType type, int index) { PanelRepairTips::OpenPanel(type, index); }));

namespace {

// The showcase of a goal screen prices its repair button by the durability that it shows.
template <typename Screen>
void RefreshShowcaseIfShown() {
    // self is used only once the screen is known to be active.
    if (Screen::bePanelActive()) {
        Screen::self->goalPush->showPushDetails();
    }
}

}  // namespace

void PanelRepairTips::OnCreate() {
    WhenClicked(btnBack, WithClickSound([this] { BtnBack(); }));
    WhenClicked(btnRepair, WithClickSound([this] { BtnRepair(); }));
    // A tap on the background closes the dialog only when there is nothing to repair, so a stray
    // tap does not dismiss an offer.
    WhenClicked(bgBtn, [this] {
        if (IsWhole()) {
            exitPanel();
        }
    });
}

void PanelRepairTips::openPanel(RoleType newRoleType, int newRoleI) {
    roleType = newRoleType;
    roleI = newRoleI;
    Owner().Show();
}

bool PanelRepairTips::IsWhole() const {
    const Data::SavePlayer& role = Data::self->SaveOf(roleType, roleI);
    return role.Hp >= role.MaxHp;
}

void PanelRepairTips::Refresh() {
    const Data::SavePlayer& role = Data::self->SaveOf(roleType, roleI);
    portrait->Show(roleType, roleI);
    nowHpTX->SetText(std::to_string(role.Hp));
    maxHpTX->SetText(std::to_string(role.MaxHp));
    if (IsWhole()) {
        hpSlider->SetValue(1);
        costword->SetText("当前耐久已满");
        // The return keeps a whole role away from value() below, which needs a price to be
        // present.
        return;
    }
    // The casts keep the fraction: 30 of 120 fills 0.25 of the slider, where whole-number division
    // would give 0.
    hpSlider->SetValue(static_cast<float>(role.Hp) / static_cast<float>(role.MaxHp));
    costData = RepairPriceOf({roleType, roleI}).value();
    const std::string currency = Constant::getObjStr(static_cast<int>(costData.costType));
    costword->SetText(fmt::format("是否花费{}{}修复？", costData.costNum, currency));
}

void PanelRepairTips::BtnRepair() {
    // Only a successful purchase refreshes the screens beneath and closes the dialog; otherwise it
    // stays open with the same offer.
    if (BuyRepair({roleType, roleI}, costData.costNum)) {
        RoleScreen::RefreshShown();
        RefreshShowcaseIfShown<PanelLevelGoal>();
        RefreshShowcaseIfShown<PanelLevelGoalEndLess>();
        exitPanel();
    }
}
