#pragma once

#include "state/RoleType.h"

/// The items that content names as rewards and prices.
enum class ItemEnum {
    NONE = 0,
    Diamond = 1,
    Coin = 2,
    Physical = 3,
    GameLevel = 4,
    VIP1 = 6,
    VIP2 = 7,
    Role1_T = 10,
    Role2_T,
    Role3_T,
    Role4_T,
    Role5_T,
    迅铠赛车,
    迅铠机甲,
    Role1_P = 20,
    Role2_P,
    Role3_P,
    Role4_P,
    Role5_P,
    Role6_P,
    迅铠飞机,
    SuiPian_RoleT_3 = 30,
    SuiPian_RoleT_4,
    迅铠机甲碎片,
    SuiPian_RoleP_3,
    SuiPian_RoleP_4,
    迅铠飞机碎片,
    Relive = 40,
    Repair,
    NomalTreasure,
    SpecialTreasure,
    Lottery,
    Gift_CJ,
    Gift_WD,
    Gift_KX,
    Gift_Zq,
    MaxLevel,
    Coin_30000 = 50,
    Coin_150000,
    Diamond_20,
    Diamond_180,
    Gift_Jqr = 56,
};

/// What a price is paid in.
enum class PayTypeEnum {
    NONE,
    Diamond,
    Coin,
    RMB,
    SuiPian_RoleT_3,
    SuiPian_RoleT_4,
    SuiPian_RoleP_3,
    SuiPian_RoleP_4,
    Enargy,
    迅铠机甲碎片,
    迅铠飞机碎片,
    视频免费,  // a video, or coins when none is ready
    查看详情,  // only in the crossover pack
};

/// The SDK layer's fixed values.
struct Constants {
    static constexpr int DIAMOND = 1;
    static constexpr int COIN = 2;
    static constexpr const char* PKG_PATH = "com.tarv.";
};

/// The ids of the item store, and how roles and prices map onto them.
struct ItemID {
    static constexpr int NONE = 0;
    static constexpr int Physical = 3;   // energy
    static constexpr int GameLevel = 4;  // the number of open chapters
    static constexpr int VIP1 = 6;
    static constexpr int VIP2 = 7;
    static constexpr int Role1_T = 10;
    static constexpr int Role2_T = 11;
    static constexpr int Role3_T = 12;
    static constexpr int Role4_T = 13;
    static constexpr int Role5_T = 14;
    static constexpr int Role6_T = 15;
    static constexpr int Role1_P = 20;
    static constexpr int Role2_P = 21;
    static constexpr int Role3_P = 22;
    static constexpr int Role4_P = 23;
    static constexpr int Role5_P = 24;
    static constexpr int Role6_P = 25;
    static constexpr int Role7_P = 26;
    static constexpr int SuiPian_RoleT_3 = 30;
    static constexpr int SuiPian_RoleT_4 = 31;
    static constexpr int SuiPian_RoleT_5 = 32;
    static constexpr int SuiPian_RoleP_3 = 33;
    static constexpr int SuiPian_RoleP_4 = 34;
    static constexpr int SuiPian_RoleP_5 = 35;
    static constexpr int Relive = 40;
    static constexpr int Repair = 41;
    static constexpr int NomalTreasure = 42;
    static constexpr int SpecialTreasure = 43;
    static constexpr int Lottery = 44;
    static constexpr int Gift_CJ = 45;
    static constexpr int Gift_WD = 46;
    static constexpr int Gift_KX = 47;
    static constexpr int Gift_Zq = 48;
    static constexpr int MaxLevel = 49;
    static constexpr int Coin_30000 = 50;
    static constexpr int Coin_150000 = 51;
    static constexpr int Diamond_20 = 52;
    static constexpr int Diamond_180 = 53;
    static constexpr int Gift_Jqr = 56;
    static constexpr int Gift_Dino = 61;
    static constexpr int Gift_XunKai = 62;

    static int GetRoleItemID(RoleType roleType, int roleI);

    /// Knows the first five tanks and planes only; anything else has the index -1.
    static Role GetRole(int itemId);

    /// The item that a price is taken from: diamonds, unless it is in coins or ordinary fragments.
    static int GetPayTypeItemId(PayTypeEnum payType);
};
