/*
 * Sells levels for one role on top of another screen. openPanel fixes the role and the tutorial
 * flags, showDetials draws prices and figures, and a finished purchase redraws this dialog first
 * and then, through showPanel, the offers beneath. In the tutorial's free step the level is given
 * directly, and BtnClose leads on to the next step.
 */
#include "menus/roles/PanelUpdate.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Button.h"
#include "flow/teach/PanelTeach.h"
#include "framework/ui/ClickRouter.h"
#include "hud/relive/PanelGameRelive.h"
#include "hud/results/PanelGameFail.h"
#include "hud/results/PanelGameSuccess.h"
#include "menus/chapters/GoalPush.h"
#include "menus/chapters/PanelLevelGoal.h"
#include "menus/roles/PropertyDetials.h"
#include "services/log/Logment.h"
#include "shop/widgets/ShowCostBtn.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/tables/RoleCostData.h"

REGISTER(PanelUpdate, StackedPanel,
         FIELDS(propertyDetials, btnUpLv, btnMaxLv, btnUPLV, btnMAXLV, btnBack, uplvTF, freeuplvTF),
         STATE(self, roleType, roleI, beFreeUpLv, beFreeRelive), CALLS(BtnUpLv, BtnMaxLv, BtnClose),
         CALL_AS("OpenPanel", [] { PanelUpdate::OpenPanel(RoleType::T_Tank, Data::self->curPlayerI, false); }),
         CALL_AS("OpenPanel", [](RoleType type, int index, bool free) { PanelUpdate::OpenPanel(type, index, free); }));

namespace {

constexpr auto kTopLevel = "已满级";

bool IsTeaching(TeachEnum step) {
    // The active check comes first, so self is not touched while the tutorial panel is away.
    return PanelTeach::bePanelActive() && PanelTeach::self->teachEnum == step;
}

}  // namespace

void PanelUpdate::OnCreate() {
    WhenClicked(btnBack, WithClickSound([this] { BtnClose(); }));
    WhenClicked(btnMAXLV, WithClickSound([this] { BtnMaxLv(); }));
    WhenClicked(btnUPLV, WithClickSound([this] { BtnUpLv(); }));
}

void PanelUpdate::OnClosed() {
    UiMgr::ClearToasts();
}

void PanelUpdate::openPanel(RoleType index, int newRoleI, bool befree) {
    roleType = index;
    roleI = newRoleI;
    Owner().Show();
    // Both flags start alike but part later: the free level clears beFreeUpLv, while beFreeRelive
    // stays set for BtnClose. They must be set before showDetials, which picks the button's look
    // by beFreeUpLv.
    beFreeUpLv = befree;
    beFreeRelive = befree;
    showDetials();
}

void PanelUpdate::showDetials() {
    const RoleCostData& prices = *RoleCostData::self;
    const int curRoleLv = GameDataSave::GetLevel(roleType, roleI);
    const bool canRise = curRoleLv < prices.MaxLevel;
    // At the top level the buttons keep their row, dimmed, and say so in place of a price.
    for (const Ref<Object>& button : {btnUPLV, btnMAXLV}) {
        button->Get<Button>()->SetInteractable(canRise);
    }
    if (canRise) {
        btnMaxLv->setShowBtn(prices.maxLevelCost);
        // The price of rising from level n stands at index n, so level 3 reads upLVCost[3].
        // canRise keeps the index below MaxLevel.
        btnUpLv->setShowBtn(prices.upLVCost[curRoleLv]);
    } else {
        btnMaxLv->SetCostText(kTopLevel);
        btnUpLv->SetCostText(kTopLevel);
    }
    propertyDetials->showDetials(roleType, roleI);
    // Exactly one of the two looks is active. At the top level even a free opening gets the
    // ordinary one, which then carries the top-level wording.
    freeuplvTF->SetActive(beFreeUpLv && canRise);
    uplvTF->SetActive(!beFreeUpLv || !canRise);
}

void PanelUpdate::showPanel() {
    if (PanelLevelGoal::bePanelActive()) {
        PanelLevelGoal::self->goalPush->showPushDetails();
    }
    if (PanelGameSuccess::bePanelActive()) {
        PanelGameSuccess::self->showSettlePushPay();
    }
    if (PanelGameFail::bePanelActive()) {
        PanelGameFail::self->showSettlePushPay();
    }
}

void PanelUpdate::BtnUpLv() {
    Logment::GetInstance().SendPageLog(false, "升级按钮", "升级");
    if (!IsTeaching(TeachEnum::Teach_FreeUp)) {
        Data::self->upLVGameRoleBuy(roleType, roleI, beFreeUpLv, Guarded([this] { OnLevelRaised(); }));
        return;
    }
    Data::self->UPRoleLv(roleType, roleI, false);
    // Cleared before OnLevelRaised, whose redraw would otherwise still show the level as free.
    beFreeUpLv = false;
    OnLevelRaised();
    // The next step points at the back button, and BtnClose recognises it by this same value.
    PanelTeach::OpenPanel(TeachEnum::Teach_UpLV_Back, btnBack, Data::self->selectChapterI);
}

void PanelUpdate::OnLevelRaised() {
    // The new level has added hit points, but a destroyed role stays so until the relive panel brings it back.
    if (PanelGameRelive::bePanelActive()) {
        Data::self->SaveOf(roleType, roleI).Hp = 0;
        GameDataSave::SaveRoleProperty();
    }
    showDetials();
    showPanel();
}

void PanelUpdate::BtnMaxLv() {
    Logment::GetInstance().SendPageLog(false, "一键满级按钮", "一键满级");
    Data::self->maxLVGameRoleBuy(roleType, roleI, Guarded([this] {
                                     showDetials();
                                     showPanel();
                                 }));
}

void PanelUpdate::BtnClose() {
    if (IsTeaching(TeachEnum::Teach_UpLV_Back)) {
        PanelTeach::SetEndTeach(TeachEnum::Teach_UpLV_Back);
    }
    exitPanel();
    // A free opening presupposes the relive panel, since its repair button is the target of the
    // next step.
    if (beFreeRelive) {
        PanelTeach::OpenPanel(TeachEnum::Teach_Relive_Free, PanelGameRelive::self->btnRepair,
                              Data::self->selectChapterI);
    }
}
