#pragma once

enum class DealPayReason { 升级, 购买, 一键满级 };

/// One price option of a pay item.
struct LPayItem {
    int priceInCoin = 0;
    int priceInDiamond = 0;
};
