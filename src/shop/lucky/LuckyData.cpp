/*
 * Checks the hunts' tables as they load, then publishes the object through `self` and keeps it
 * across scenes. The checks let `CostOf` index the two prices without a test of its own.
 */
#include "shop/lucky/LuckyData.h"

#include <algorithm>

#include "engine/reflect/Register.h"

RECORD(CostLuckyDatas, FIELDS(payType, findNums, costNums));
REGISTER(LuckyData, Component, FIELDS(costLuckyDatas, nomalRewardDatas, specialRewardDatas, fixRewardDatas),
         STATE(self));

namespace {

/// A role found in a hunt would be owned without its hit points being stored.
bool GivesARole(const List<RewardDatas>& rows) {
    // Both ends are included, so an item numbered between them counts as a role too.
    return std::ranges::any_of(rows, [](const RewardDatas& row) {
        return row.getItemId >= ItemEnum::Role1_T && row.getItemId <= ItemEnum::迅铠飞机;
    });
}

}  // namespace

void LuckyData::OnLoaded(const Json& source) {
    // The count comes first, so the rows are not indexed when there are too few.
    if (costLuckyDatas.Count() != 2 || costLuckyDatas[kNormal].findNums != 1 || costLuckyDatas[kSpecial].findNums < 2) {
        source.Fail("needs the normal hunt, of one find, and the special hunt, of two or more");
    }
    if (fixRewardDatas.Count() != 2) {
        source.Fail("the fixed rewards are two rows, taken in turn");
    }
    if (SumOfWeights(nomalRewardDatas) < 2 || SumOfWeights(specialRewardDatas) < 1) {
        source.Fail("the normal weights must add up to 2 or more, and the special ones to 1 or more");
    }
    if (GivesARole(nomalRewardDatas) || GivesARole(specialRewardDatas) || GivesARole(fixRewardDatas)) {
        source.Fail("no hunt may find a role");
    }
}

void LuckyData::OnCreate() {
    self = this;
    Owner().KeepAcrossScenes();
}
