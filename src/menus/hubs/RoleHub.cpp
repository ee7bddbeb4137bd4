/*
 * Runs what a tank hub and a plane hub have in common: which role is selected on entry, how the
 * screen is drawn for it, and where Start leads. The selection lives in Data and is reached
 * through Selection(), so a change made here shows only after showDetials() and is stored through
 * SaveSelection(). ChooseRole() leaves the promoted role in pushRoleI, which showDetials()
 * compares with the selection to place the teaching finger. BtnStart() either goes on through the
 * subclass's GoOn() or passes to OfferRole().
 */
#include "menus/hubs/RoleHub.h"

#include "engine/reflect/Register.h"
#include "flow/teach/PanelTeach.h"
#include "framework/base/Tool.h"
#include "framework/widgets/SelectPoint.h"
#include "menus/chapters/PanelSelectChapter.h"
#include "menus/garage/CarportRoles.h"
#include "menus/garage/PanelCarport.h"
#include "menus/roles/RoleButtons.h"
#include "menus/roles/SortCompent.h"
#include "services/log/Logment.h"
#include "services/pay/Payment.h"
#include "services/sdk/TarvelManager.h"
#include "shop/gifts/PanelGiftNoNormal.h"
#include "shop/rewards/PanelLucky.h"
#include "shop/rewards/PanelVip.h"
#include "shop/roles/PanelBuyRoleTips.h"
#include "shop/roles/PanelTryUseRole.h"
#include "shop/widgets/ShowCostBtn.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/SpecialUser.h"
#include "state/items/LItemManager.h"
#include "state/tables/Constant.h"
#include "state/tables/RoleCostData.h"

REGISTER(RoleHub, RoleScreen, FIELDS(sortCompent, btnStartTF), STATE(pushRoleI),
         CALLS(BtnStart, BtnFindTreasure, BtnVip));

namespace {

// A 4:3 screen (1.33) falls below this and gets the smaller start button; a 16:9 one (1.78) keeps
// the full size.
constexpr float kNarrowScreen = 1.68f;  // width over height
constexpr float kNarrowStartScale = 0.8f;

bool IsNewGame() {
    return GameDataSave::GetPassChapterI() == -1;
}

/// With no button, the finger is taken back.
void PointAt(Ref<Object> button) {
    if (button) {
        PanelTeach::PointBeside(button, TeachFingerDic::F_LeftDown);
    } else {
        PanelTeach::SetFreeTeach(nullptr, {}, false, TeachFingerDic::F_LeftDown);
    }
}

/// Offers the pack of 180 diamonds, and then buys the role if they are enough.
void OfferDiamondsFor(Role role, int diamonds) {
    // The callback holds copies of the role and the price, since the parameters are gone once this
    // function has returned.
    PanelGiftNoNormal::OpenPanel(ItemID::Diamond_180, RoleType::T_Tank, 0, [role, diamonds] {
        const int roleItem = ItemID::GetRoleItemID(role.roleType, role.roleI);
        const LogData reason = LogData::Get(LPayReason::购买物品, roleItem, 1);
        // The role is granted only if the payment succeeds; when the diamonds still fall short,
        // nothing is bought.
        if (LItemManager::Instance().UseItem(Constants::DIAMOND, diamonds, reason)) {
            GameDataSave::BuyRole(role.roleType, role.roleI);
        }
    });
}

}  // namespace

void RoleHub::OnCreate() {
    RoleScreen::OnCreate();
    // Read once, before OnOpened() scales the button. Scaling from the current size instead would
    // shrink it further at each opening.
    initStartScale = btnStartTF->LocalScale();
}

void RoleHub::OnOpened() {
    btnStartTF->SetLocalScale(initStartScale * (Tool::GetScreen() < kNarrowScreen ? kNarrowStartScale : 1));
}

void RoleHub::ChooseRole() {
    // The passed index starts at -1, and the chapter after the last passed one is open too: -1
    // gives 1 open chapter, 0 gives 2.
    const int openChapters = GameDataSave::GetPassChapterI() + 2;
    const int pushed = Constant::self->GetPushRole(roleType, openChapters);
    bool& hasBoughtPack = IsTank() ? Data::self->beChangeRole1 : Data::self->beChangeRole2;
    if (pushed != -1 && !GameDataSave::BeHas(roleType, pushed - 1)) {
        // The table counts roles from 1, with -1 for none, while the selection counts from 0: an
        // answer of 3 selects index 2.
        pushRoleI = pushed - 1;
        Selection() = pushRoleI;
        SaveSelection();
    } else if (std::exchange(hasBoughtPack, false)) {
        // The flag is cleared as it is read, so this happens once for a pack. While a pushed role
        // is still to be bought, the flag is not read and keeps waiting.
        Selection() = Data::self->GetBestRole(roleType);
        SaveSelection();
    }
}

void RoleHub::EnterGarage(bool change) {
    PanelCarport::self->SetPortCamera(true);
    PanelCarport::self->ReturnTankOrPanelPanel(IsTank());
    showDetials(change);
    // There is no intro to wait for, unlike on the upgrade screens, so clicks are taken at once.
    canClick = true;
}

void RoleHub::PointAtStartInNewGame() {
    if (IsNewGame()) {
        PointAt(btnStartTF);
    }
}

void RoleHub::showDetials(bool change) {
    sortCompent->showSort(roleType, Selection());
    if (change) {
        Carousel().ShowChangeRoles(Selection());
    }
    roleButtons->showBtn(false);
    selectPoints->setPointIndex(Selection());
    // In a new game the finger belongs to PointAtStartInNewGame() and is left alone. Later it
    // marks the unlock button while the pushed role is selected, and is taken back on the others.
    if (!IsNewGame()) {
        PointAt(pushRoleI == Selection() ? &roleButtons->btnUnLock->Owner() : nullptr);
    }
}

void RoleHub::BtnStart(bool showTip) {
    const TarvelManager& publisher = TarvelManager::GetInstance();
    PointAt(nullptr);
    if (!showTip || GameDataSave::BeHas(roleType, Selection())) {
        GoOn();
    } else if (!publisher.GetIsHaveInternet() || publisher.JudgeChannel()) {
        // No sale can be offered here, so the player stays in the hub, back on role 0, and the
        // garage has to change its model too.
        Selection() = 0;
        showDetials(true);
        UiMgr::Toast("尚未购买当前角色");
    } else {
        Logment::GetInstance().SendPageLog(false, "开始", "单角色购买界面");
        OfferRole();
    }
}

// A special user gets a trial in place of a money purchase, and the diamond pack when the balance
// is too low, as with 300 diamonds for a price of 500. Other diamond and money prices open the
// purchase screen; a role with another cost type opens nothing.
void RoleHub::OfferRole() {
    const CostDatas& price = RoleCostData::self->CostOf(roleType, Selection()).buyRoleCost;
    const bool costsDiamonds = price.costType == PayTypeEnum::Diamond;
    const bool costsMoney = price.costType == PayTypeEnum::RMB || price.costType == PayTypeEnum::查看详情;
    if (costsMoney && IsSpecialUser()) {
        PanelTryUseRole::OpenPanel(roleType, Selection(), true, false, {});
    } else if (costsDiamonds && IsSpecialUser() &&
               !Payment::GetInstance().GetIsEnough(Constants::DIAMOND, price.costNum)) {
        OfferDiamondsFor({roleType, Selection()}, price.costNum);
    } else if (costsDiamonds || costsMoney) {
        PanelBuyRoleTips::OpenPanel(roleType, Selection());
    }
}

void RoleHub::GoToChapters() {
    exitPanel();
    PanelCarport::self->SetPortCamera(false);
    PanelSelectChapter::OpenPanel(false);
}

void RoleHub::GoBackToChapters() {
    Logment::GetInstance().SendPageLog(false, "返回按钮", "关卡界面");
    // This way to the chapters does not pass the ownership check of BtnStart(), so a role that is
    // only being looked at is swapped for the one from GetRoleILock() first.
    if (!GameDataSave::BeHas(roleType, Selection())) {
        Selection() = Data::self->GetRoleILock(roleType);
    }
    GoToChapters();
}

void RoleHub::BtnFindTreasure() {
    Logment::GetInstance().SendPageLog(false, "寻宝", "寻宝界面");
    PanelLucky::OpenPanel();
}

void RoleHub::BtnVip() {
    Logment::GetInstance().SendPageLog(false, "VIP", "双vip界面");
    PanelVip::OpenPanel(false);
}
