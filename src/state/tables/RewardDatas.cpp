/*
 * Decides whether a reward is paid as itself or as coins or diamonds, by what the player owns at
 * the time of the call, and adds up draw weights.
 */
#include "state/tables/RewardDatas.h"

#include "engine/reflect/Register.h"
#include "state/GameDataSave.h"
#include "state/items/LItemManager.h"

ENUM(ReplaceItem, 金币, 钻石);
RECORD(GameItemData, FIELDS(itemEnum, itemNum));
RECORD(BossRewardData,
       FIELDS(getItemId, rewardNums, isCanReplace, thresholdCount, replaceItem, replaceCount, replaceRoleID));
REGISTER(RewardDatas, BossRewardData, FIELDS(percent));

bool BossRewardData::IsReplaced() const {
    // Without isCanReplace nothing else counts. Otherwise, owning the role or holding exactly
    // thresholdCount is enough.
    return isCanReplace && (GameDataSave::BeHasRole(static_cast<int>(replaceRoleID)) ||
                            LItemManager::Instance().CountOf(static_cast<int>(getItemId)) >= thresholdCount);
}

GameItemData BossRewardData::Resolve() const {
    if (IsReplaced()) {
        return {replaceItem == ReplaceItem::金币 ? ItemEnum::Coin : ItemEnum::Diamond, replaceCount};
    }
    return {getItemId, rewardNums};
}

int SumOfWeights(const List<RewardDatas>& rows) {
    int sum = 0;
    // Weights need not reach 100: 30, 50 and 40 give 120.
    for (const RewardDatas& row : rows) {
        sum += row.percent;
    }
    return sum;
}
