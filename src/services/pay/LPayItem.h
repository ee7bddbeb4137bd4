#pragma once

#include <string>
#include <string_view>

#include "engine/core/List.h"
#include "state/items/LItem.h"

/// What a price is asked for.
enum class DealPayReason { 升级, 购买, 一键满级 };

/// One thing that a paid option gives, written as "type$itemId$count$key$value".
struct LPayRewardInfo {
    static constexpr int kAddItem = 1;
    static constexpr int kRaiseLevel = 2;
    static constexpr int kStoreValue = 3;

    int type = -1;
    int itemId = -1;
    int count = -1;
    std::string key;
    std::string value;

    /// Throws ContentError if the text is malformed.
    static LPayRewardInfo Parse(std::string_view text);
};

/// One price option of a pay item.
struct LPayItem {
    int id = -2;
    int isBuy = 0;  // a DealPayReason
    int count = 0;  // how many are bought, or the level reached
    int priceInCoin = 0;
    int priceInDiamond = 0;
    List<LItem> priceInFragments;
    float priceInRMB = 0;  // yuan; -1 without a charge id
    int priceInLess = 0;
    int chargeId = 0;
    std::string giveReward;  // rewards, joined by '*'

    /// Both throw ContentError, before anything is granted, if one reward is malformed.
    List<LPayRewardInfo> GetRewards() const;
    void GiveReward() const;

    std::string ToString() const;
};
