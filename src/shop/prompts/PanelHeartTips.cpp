/*
 * Prices the energy that the player is short of and sells it in one purchase. showDetials stores
 * the missing points in heartnum, Update refreshes them when the count changes, and BtnBuy charges
 * for and adds that same number.
 */
#include "shop/prompts/PanelHeartTips.h"

#include <algorithm>

#include "engine/reflect/Register.h"
#include "engine/ui/Text.h"
#include "framework/ui/ClickRouter.h"
#include "framework/widgets/SpriteNumber.h"
#include "shop/gifts/PanelGiftNoNormal.h"
#include "shop/prompts/PanelRMBTips.h"
#include "state/Data.h"
#include "state/EnargyMgr.h"
#include "state/SpecialUser.h"
#include "state/items/LItemManager.h"

REGISTER(PanelHeartTips, StackedPanel, FIELDS(HEART_COST_NUM, tipWord, buyHeartNums, costDiamondNums, btnBack, btnBuy),
         STATE(self), CALL_AS("OpenPanel", [] { PanelHeartTips::OpenPanel(); }));

void PanelHeartTips::OnCreate() {
    WhenClicked(btnBack, WithClickSound([this] { BtnBack(); }));
    WhenClicked(btnBuy, WithClickSound([this] { BtnBuy(); }));
}

namespace {

int MissingEnergy() {
    // Energy may stand above the cap; the offer is then 0, not a negative number.
    return std::max(EnargyMgr::self->MAX_NUM - LItemManager::Instance().CountOf(ItemID::Physical), 0);
}

}  // namespace

void PanelHeartTips::showDetials() {
    tipWord->SetText(fmt::format("购买1体力需要{}钻石", HEART_COST_NUM));
    heartnum = MissingEnergy();
    buyHeartNums->setNumber(heartnum);
    // Three missing points at 20 diamonds each would show 60.
    costDiamondNums->setNumber(HEART_COST_NUM * heartnum);
}

void PanelHeartTips::Update() {
    if (MissingEnergy() != heartnum) {
        showDetials();
    }
}

void PanelHeartTips::BtnBuy() {
    const LogData reason = LogData::Get(LPayReason::购买物品, ItemID::Physical, 1);
    // Energy is added and saved only once the diamonds are taken. If that fails, the prompt stays
    // open and a special user gets a gift offer instead of the shortage prompt.
    if (LItemManager::Instance().UseItem(Constants::DIAMOND, HEART_COST_NUM * heartnum, reason)) {
        EnargyMgr::self->AddEnargy(heartnum);
        Data::self->SetSaveData();
        exitPanel();
    } else if (IsSpecialUser()) {
        PanelGiftNoNormal::OpenPanel(ItemID::Diamond_180, RoleType::T_Tank, 0, {});
    } else {
        PanelRMBTips::OpenPanel(Constants::DIAMOND, false);
    }
}
