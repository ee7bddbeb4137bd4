/*
 * Decides which purchase buttons the selected role gets and carries out their presses. showBtn
 * hides them all, then takes either the path of an owned role (level, highest level, repair) or
 * that of one for sale (price, fragments). The role is looked up through Data at each use and not
 * stored, so showBtn has to run again after a change of selection, level or durability.
 * repairShownFor carries the outcome of one refresh to the next, which tells a role just repaired
 * from one just selected.
 */
#include "menus/roles/RoleButtons.h"

#include <utility>

#include "engine/animation/Tween.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/core/Time.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/base/WDebug.h"
#include "framework/ui/OptionalPart.h"
#include "menus/garage/PanelCarport.h"
#include "menus/hubs/PanelSelectPlane.h"
#include "menus/hubs/PanelSelectTank.h"
#include "menus/hubs/UpgradeScreen.h"
#include "menus/roles/PanelRepairTips.h"
#include "menus/roles/RoleRepair.h"
#include "services/log/Logment.h"
#include "services/sdk/TarvelManager.h"
#include "shop/gifts/PanelGiftNoNormal.h"
#include "shop/roles/PanelTryUseRole.h"
#include "shop/widgets/ShowCostBtn.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/SpecialUser.h"
#include "state/items/LItemManager.h"
#include "state/tables/Constant.h"
#include "state/tables/RoleCostData.h"

REGISTER(RoleButtons, Component,
         FIELDS(btnUnLock, btnUpdate, btnMaxLevel, btnRepair, repairShare, unLockDebris, unLockDebrisCost,
                unLockDebrisImg, upLVDianTF, upLVAniBreath, upLVAniLight, lvUpRedpoint, buyTF, unLockTF),
         CALLS(BtnUnLock, BtnUpdateLV, BtnMaxLv, BtnRepair, BtnLoadProperty));
REGISTER(TanksBtnCntrl, RoleButtons);
REGISTER(PlaneBtnContrl, RoleButtons);

namespace {

constexpr float kMaxLevelDelay = 0.2f;

// The max-level button that takes the place of the repair button grows in, and takes no press until it is whole: a
// second press meant for the repair would otherwise spend diamonds on levels. It grows all that time, so that it does
// not look ready before it is.
constexpr float kGrowInSeconds = 1;
constexpr float kGrowInFrom = 0.6f;

template <class Hub, class Upgrade>
void GoFromHubToUpgrade() {
    Hub::self->exitPanel();
    // The chapter is read after the hub has been left, so this relies on Hub::self outliving
    // exitPanel.
    Upgrade::OpenPanel(Hub::self->showSelectChapter);
}

}  // namespace

void RoleButtons::OnHidden() {
    // A role repaired while the buttons are away, in a fight or another screen, is whole when they come back: nobody
    // is about to press the repair button again.
    repairShownFor.reset();
}

void RoleButtons::OnCreate() {
    const bool saysUnlock = TarvelManager::GetInstance().ShowBtUI;
    SetActiveIfAny(unLockTF, saysUnlock);
    SetActiveIfAny(buyTF, !saysUnlock);
}

int RoleButtons::RoleI() const {
    return Data::self->RoleInUse(roleType);
}

bool RoleButtons::CanRise() const {
    return GameDataSave::GetLevel(roleType, RoleI()) < RoleCostData::self->MaxLevel;
}

const RoleCost& RoleButtons::Cost() const {
    return RoleCostData::self->CostOf(roleType, RoleI());
}

void RoleButtons::showBtn(bool beHideUpLVBtn) {
    // Reads and clears the memory in one step, before ShowOwned may set it anew. It is true only
    // for the same role: after role 2 showed its repair button, a refresh on role 2 gives true,
    // while one on role 3, or with nothing remembered, gives false.
    const bool wasRepairShown = std::exchange(repairShownFor, std::nullopt) == RoleI();
    hideTransform();
    if (GameDataSave::BeHas(roleType, RoleI())) {
        ShowOwned(beHideUpLVBtn, wasRepairShown);
    } else {
        ShowForSale();
    }
}

void RoleButtons::hideTransform() {
    btnUnLock->Owner().Hide();
    btnUpdate->Owner().Hide();
    SetActiveIfAny(btnMaxLevel, false);
    SetActiveIfAny(btnRepair, false);
}

void RoleButtons::ShowOwned(bool beHideUpLVBtn, bool wasRepairShown) {
    const RoleCostData& prices = *RoleCostData::self;
    unLockDebris->Hide();
    // At the highest level the level button stays only for callers that pass false.
    if (CanRise() || !beHideUpLVBtn) {
        // The highest level has no price of its own, so the last one stands in: with MaxLevel 10,
        // level 10 reads index 9, while level 4 reads index 4.
        const int pricedLevel = std::min(GameDataSave::GetLevel(roleType, RoleI()), prices.MaxLevel - 1);
        btnUpdate->Owner().Show();
        btnUpdate->setShowBtn(prices.upLVCost[pricedLevel]);
        // Without a repair button the max-level button simply joins the level button; with one,
        // the choice between the two is made below.
        if (!btnRepair) {
            ShowMaxLevel();
        }
    }
    if (btnRepair) {
        const Data::SavePlayer& role = Data::self->SaveOf(roleType, RoleI());
        // The max-level button replaces the repair button only if the channel's switch is on, a
        // level is left to buy and the role is whole. In all other cases the repair button shows,
        // even for an undamaged role.
        if (TarvelManager::GetInstance().beRepairBtn && CanRise() && role.Hp >= role.MaxHp) {
            ShowMaxLevel();
            // The slow entrance is kept for a role whose repair button was up at the last refresh,
            // where a second press could still be on its way.
            if (wasRepairShown) {
                GrowMaxLevelIn();
            }
        } else {
            btnRepair->Show();
            repairShownFor = RoleI();
            if (repairShare) {
                repairShare->SetText(fmt::format("{}%", DurabilityPercentOf({roleType, RoleI()})));
            }
        }
    }
    Highlight(CanRise());
}

void RoleButtons::Highlight(bool isOn) {
    for (const Ref<Object>& mark : {upLVDianTF, upLVAniLight, lvUpRedpoint}) {
        SetActiveIfAny(mark, isOn);
    }
    if (upLVAniBreath) {
        upLVAniBreath->SetEnabled(isOn);
    }
}

void RoleButtons::ShowForSale() {
    const CostDatas& price = Cost().buyRoleCost;
    btnUnLock->Owner().Show();
    btnUnLock->setShowBtn(price);
    if (roleType == RoleType::T_Plane && price.costType == PayTypeEnum::RMB) {
        WDebug::WLog(fmt::format("计费点ItemID{}", static_cast<int>(price.buyItemId)));
    }
    unLockDebris->SetActive(Cost().beUseDebris);
    if (Cost().beUseDebris) {
        ShowDebris();
    }
}

void RoleButtons::ShowDebris() {
    const int debrisId = static_cast<int>(Cost().debrisType);
    const int held = LItemManager::Instance().CountOf(debrisId);
    const int needed = Cost().costDedirsNum;
    // A plane's fragment is pictured inside the brackets.
    const char* gap = roleType == RoleType::T_Plane ? "        " : "";
    // A tank with 3 of 10 fragments reads "(3/10)"; a plane gets eight spaces before the closing
    // bracket, as room for the picture.
    unLockDebrisCost->SetText(fmt::format("({}/{}{})", held, needed, gap));
    unLockDebrisImg->sprite = Constant::self->DebrisImgOf(roleType, RoleI());
    // With enough fragments their count replaces the price that ShowForSale has just put on the
    // button, so this must run after it. It agrees with BtnUnLock, which tries the fragments
    // first.
    if (held >= needed) {
        btnUnLock->setShowBtn(debrisId, needed);
    }
}

void RoleButtons::ShowMaxLevel() {
    if (btnMaxLevel) {
        // A copy, because the item id is changed below and the shared table must keep its own.
        CostDatas price = RoleCostData::self->maxLevelCost;
        price.buyItemId = ItemEnum::MaxLevel;
        btnMaxLevel->Owner().Show();
        btnMaxLevel->setShowBtn(price);
    }
}

void RoleButtons::GrowMaxLevelIn() {
    if (!btnMaxLevel) {
        return;
    }
    const Ref<Object> button = btnMaxLevel->Owner();
    // A tween still running from an earlier entrance would fight the scale set next.
    Tween::KillAll(button);
    button->SetLocalScale(kGrowInFrom);
    Tween::Scale(button, 1, kGrowInSeconds).SetEase(Ease::InOutSine).SetRealTime();
    // Tween and deadline both run on real time, so a changed game speed cannot part them. Started
    // at 50 s, the button is ready at 51, and BtnMaxLv drops a press at 50.4.
    maxLevelReadyAt = Time::RealNow() + kGrowInSeconds;
}

// Only brings buttons into view; their prices are set by showBtn. An owned role at the highest
// level gets none, and one that can still rise needs a max-level button to be present here.
void RoleButtons::PlayIntro() {
    hideTransform();
    if (!GameDataSave::BeHas(roleType, RoleI())) {
        btnUnLock->Owner().Show();
    } else if (CanRise()) {
        intro.Play(*this, {{0, [this] { btnUpdate->Owner().Show(); }},
                           {kMaxLevelDelay, [this] { btnMaxLevel->Owner().Show(); }}});
    }
}

void RoleButtons::BtnUnLock() {
    const RoleCost& cost = Cost();
    const LogData reason = LogData::Get(LPayReason::购买物品, ItemID::GetRoleItemID(roleType, RoleI()), 1);
    const int debrisId = static_cast<int>(cost.debrisType);
    // UseItem is reached only for a role that takes fragments. If it refuses, the press falls
    // through to the paid ways below.
    if (cost.beUseDebris && LItemManager::Instance().UseItem(debrisId, cost.costDedirsNum, reason)) {
        GameDataSave::BuyRole(roleType, RoleI());
    } else if (cost.buyRoleCost.costType == PayTypeEnum::RMB && IsSpecialUser()) {
        PanelTryUseRole::OpenPanel(roleType, RoleI(), true, false, {});
    } else {
        Data::self->unLockGameRoleBuy(roleType, RoleI());
    }
}

void RoleButtons::BtnUpdateLV() {
    Logment::GetInstance().SendPageLog(false, "升级按钮", "升级");
    Data::self->upLVGameRoleBuy(roleType, RoleI(), false);
}

void RoleButtons::BtnMaxLv() {
    // An early press is dropped before the log entry, so it leaves no trace there either.
    if (Time::RealNow() < maxLevelReadyAt) {
        return;
    }
    Logment::GetInstance().SendPageLog(false, "一键满级按钮", "一键满级");
    if (IsSpecialUser()) {
        PanelGiftNoNormal::OpenPanel(ItemID::MaxLevel, roleType, RoleI(), {});
    } else {
        Data::self->maxLVGameRoleBuy(roleType, RoleI());
    }
}

void RoleButtons::BtnRepair() {
    Logment::GetInstance().SendPageLog(false, "修复", "角色主动修复界面");
    PanelRepairTips::OpenPanel(roleType, RoleI());
}

void RoleButtons::BtnLoadProperty() {
    if (roleType == RoleType::T_Tank) {
        GoFromHubToUpgrade<PanelSelectTank, PanelTankUpdate>();
    } else {
        GoFromHubToUpgrade<PanelSelectPlane, PanelPlaneUpdate>();
    }
    PanelCarport::self->setCameraMoveChange(CameraMoveType::升级界面, {});
}
