/*
 * Lists the enumerators of both enums for the reflection macros, and converts between roles,
 * prices and item ids. Roles convert by plain arithmetic, which relies on the ids of each role
 * type being consecutive.
 */
#include "state/items/ItemID.h"

#include "engine/reflect/Register.h"

ENUM(ItemEnum, NONE, Diamond, Coin, Physical, GameLevel, VIP1, VIP2, Role1_T, Role2_T, Role3_T, Role4_T, Role5_T,
     迅铠赛车, 迅铠机甲, Role1_P, Role2_P, Role3_P, Role4_P, Role5_P, Role6_P, 迅铠飞机, SuiPian_RoleT_3,
     SuiPian_RoleT_4, 迅铠机甲碎片, SuiPian_RoleP_3, SuiPian_RoleP_4, 迅铠飞机碎片, Relive, Repair, NomalTreasure,
     SpecialTreasure, Lottery, Gift_CJ, Gift_WD, Gift_KX, Gift_Zq, MaxLevel, Coin_30000, Coin_150000, Diamond_20,
     Diamond_180, Gift_Jqr);
ENUM(PayTypeEnum, NONE, Diamond, Coin, RMB, SuiPian_RoleT_3, SuiPian_RoleT_4, SuiPian_RoleP_3, SuiPian_RoleP_4, Enargy,
     迅铠机甲碎片, 迅铠飞机碎片, 视频免费, 查看详情);

// The index counts from 0 and is not checked: tank 2 gives 10 + 2 = 12, Role3_T, and plane 2 gives
// 22, Role3_P.
int ItemID::GetRoleItemID(RoleType roleType, int roleI) {
    return (roleType == RoleType::T_Tank ? Role1_T : Role1_P) + roleI;
}

Role ItemID::GetRole(int itemId) {
    if (itemId >= Role1_T && itemId <= Role5_T) {
        return {RoleType::T_Tank, itemId - Role1_T};
    }
    // Item 23 gives plane index 3, while 25, Role6_P, falls through to index -1, so test the index
    // before using it.
    if (itemId >= Role1_P && itemId <= Role5_P) {
        return {RoleType::T_Plane, itemId - Role1_P};
    }
    return {RoleType::T_Tank, -1};
}

int ItemID::GetPayTypeItemId(PayTypeEnum payType) {
    switch (payType) {
        case PayTypeEnum::Coin:
            return Constants::COIN;
        case PayTypeEnum::SuiPian_RoleT_3:
            return SuiPian_RoleT_3;
        case PayTypeEnum::SuiPian_RoleT_4:
            return SuiPian_RoleT_4;
        case PayTypeEnum::SuiPian_RoleP_3:
            return SuiPian_RoleP_3;
        case PayTypeEnum::SuiPian_RoleP_4:
            return SuiPian_RoleP_4;
        // NONE, RMB, Enargy, 视频免费, 查看详情 and both 迅铠 fragments also end here, so this answer alone
        // does not prove that a price is in diamonds.
        default:
            return Constants::DIAMOND;
    }
}
