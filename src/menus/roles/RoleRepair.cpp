/*
 * Works out how much durability a saved role has left, what a repair costs and whether the player
 * can buy it. All of it reads the same saved record, and a role at or above its maximum counts as
 * whole throughout. The price follows from the percent left, and a purchase restores the record
 * before saving it.
 */
#include "menus/roles/RoleRepair.h"

#include "framework/ui/UiMgr.h"
#include "services/log/Logment.h"
#include "shop/gifts/PanelGiftNoNormal.h"
#include "shop/prompts/PanelRMBTips.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/SpecialUser.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"
#include "state/tables/RoleCostData.h"

int DurabilityPercentOf(Role role) {
    const Data::SavePlayer& record = Data::self->SaveOf(role.roleType, role.roleI);
    if (record.Hp >= record.MaxHp) {
        return 100;
    }
    const float share = static_cast<float>(record.Hp) / static_cast<float>(record.MaxHp);
    // 1 of 3 left gives 33, and a negative value is raised to 0.
    return std::max(0, ToInt(share * 100));
}

std::optional<CostDatas> RepairPriceOf(Role role) {
    const Data::SavePlayer& record = Data::self->SaveOf(role.roleType, role.roleI);
    if (record.Hp >= record.MaxHp) {
        return std::nullopt;
    }
    return RoleCostData::self->getRepairCost(DurabilityPercentOf(role));
}

bool BuyRepair(Role role, int coins) {
    Logment::GetInstance().SendPageLog(false, "修复按钮", "修复");
    Data::SavePlayer& record = Data::self->SaveOf(role.roleType, role.roleI);
    if (record.Hp >= record.MaxHp) {
        UiMgr::Toast("耐久已满，无需修复！");
        return false;
    }
    const LogData reason = LogData::Get(LPayReason::购买物品, ItemID::Repair, 1);
    if (LItemManager::Instance().UseItem(Constants::COIN, coins, reason)) {
        record.Hp = record.MaxHp;
        GameDataSave::SaveRoleProperty();
        return true;
    }
    // The coins were short, so the record is untouched and one of two panels opens instead.
    if (IsSpecialUser()) {
        PanelGiftNoNormal::OpenPanel(ItemID::Coin_150000, RoleType::T_Tank, 0, {});
    } else {
        PanelRMBTips::OpenPanel(Constants::COIN, false);
    }
    return false;
}
