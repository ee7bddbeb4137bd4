#pragma once

#include "engine/core/List.h"
#include "state/items/ItemID.h"

enum class ReplaceItem { 金币, 钻石 };

/// One line of a reward.
struct GameItemData {
    ItemEnum itemEnum = ItemEnum::NONE;
    int itemNum = 0;

    bool operator==(const GameItemData&) const = default;
};

/// A reward that turns into coins or diamonds once the player has no more use for it.
struct BossRewardData {
    ItemEnum getItemId = ItemEnum::NONE;
    int rewardNums = 0;
    bool isCanReplace = false;
    int thresholdCount = 0;
    ReplaceItem replaceItem = ReplaceItem::金币;
    int replaceCount = 0;
    ItemEnum replaceRoleID = ItemEnum::NONE;

    /// Whether the player owns the role that it is for, or holds `thresholdCount` of it.
    bool IsReplaced() const;

    /// What the player would be given now.
    GameItemData Resolve() const;
};

/// The same, as one prize of a weighted draw.
struct RewardDatas : BossRewardData {
    int percent = 0;
};

/// The weights of a draw's prizes, added up.
int SumOfWeights(const List<RewardDatas>& rows);
