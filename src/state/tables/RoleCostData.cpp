/*
 * Checks the price and growth tables at load, then answers from them what a role or repair costs
 * and how strong a role is at a level. The lookups by role index the lists without a range test,
 * so they rely on the lengths that OnLoaded checks. Fight values also need Data::self, which
 * supplies the hit points.
 */
#include "state/tables/RoleCostData.h"

#include "engine/reflect/Register.h"
#include "state/Data.h"

RECORD(CostDatas, FIELDS(costType, buyItemId, costNum));
RECORD(RoleCost, FIELDS(buyRoleCost, beUseDebris, debrisType, costDedirsNum));
RECORD(RepairCostData, FIELDS(repairPercent, costType, costNum));
RECORD(RoleProperty, FIELDS(starLv, baseAttack, attackWithLevel, fightMulitpleWithHp, fightMulitpleWithAttack));
REGISTER(RoleCostData, Component,
         FIELDS(repairCost, MaxLevel, maxLevelCost, tankProperty, planeProperty, buyTankCost, buyPlaneCost, upLVCost),
         STATE(self), CALLS(getRoleFight));

namespace {

constexpr int kWholePercent = 100;

// The garage can sell in these ways only; most other types would silently take diamonds.
const List<PayTypeEnum> kRolePriceTypes = {PayTypeEnum::Diamond, PayTypeEnum::RMB, PayTypeEnum::查看详情};
const List<PayTypeEnum> kLevelPriceTypes = {PayTypeEnum::Diamond, PayTypeEnum::Coin, PayTypeEnum::视频免费};

void CheckRoles(const List<RoleProperty>& growth, const List<RoleCost>& costs, int roleCount, const Json& source) {
    // The counts must match exactly, because a role's index is used directly as its row in both
    // lists.
    if (growth.Count() != roleCount || costs.Count() != roleCount) {
        source.Fail(fmt::format("there must be a price and a growth row for each of {} tanks and {} planes",
                                Data::MaxPlayer, Data::MaxFollowC));
    }
    for (const RoleCost& cost : costs) {
        if (!kRolePriceTypes.Contains(cost.buyRoleCost.costType)) {
            source.Fail("a role cannot be priced in " + NameOf(cost.buyRoleCost.costType));
        }
    }
}

// With a MaxLevel of 3, rows 0 to 2 must exist, but only rows 1 and 2 have their currency checked.
void CheckLevels(const List<CostDatas>& costs, int maxLevel, const Json& source) {
    if (maxLevel < 1 || costs.Count() < maxLevel) {
        source.Fail("upLVCost needs a row for each level from 0 to below MaxLevel");
    }
    for (int level = 1; level < maxLevel; ++level) {
        if (!kLevelPriceTypes.Contains(costs[level].costType)) {
            source.Fail("a level cannot be priced in " + NameOf(costs[level].costType));
        }
    }
}

void CheckRepairs(const List<RepairCostData>& rows, const Json& source) {
    // Starting at 100 forces the first row below 100, and each later row must be below the one
    // before: 70, 30, 0 passes, while 70, 70, 0 does not. An empty list leaves 100 here and fails
    // the last test.
    int above = kWholePercent;
    for (const RepairCostData& row : rows) {
        if (row.repairPercent >= above || row.costType != PayTypeEnum::Coin) {
            source.Fail("repairs are priced in coins, by falling percent");
        }
        above = row.repairPercent;
    }
    if (above != 0) {
        source.Fail("the last row of repairCost must be for 0 percent");
    }
}

}  // namespace

void RoleCostData::OnLoaded(const Json& source) {
    CheckRoles(tankProperty, buyTankCost, Data::MaxPlayer, source);
    CheckRoles(planeProperty, buyPlaneCost, Data::MaxFollowC, source);
    CheckLevels(upLVCost, MaxLevel, source);
    CheckRepairs(repairCost, source);
}

void RoleCostData::OnCreate() {
    self = this;
}

// roleI counts from 0. A type other than T_Tank reads the plane list.
const RoleCost& RoleCostData::CostOf(RoleType roleType, int roleI) const {
    return (roleType == RoleType::T_Tank ? buyTankCost : buyPlaneCost)[roleI];
}

const RoleProperty& RoleCostData::PropertyOf(RoleType roleType, int roleI) const {
    return (roleType == RoleType::T_Tank ? tankProperty : planeProperty)[roleI];
}

int RoleCostData::getRoleAttack(RoleType roleType, int roleI, int lv) const {
    // Gifts must leave before the lookup, which would otherwise read a plane's row for them.
    if (roleType == RoleType::Gift) {
        return 0;
    }
    const RoleProperty& growth = PropertyOf(roleType, roleI);
    // Growth is linear: a base of 100 with 20 a level gives 160 at level 3.
    return growth.baseAttack + lv * growth.attackWithLevel;
}

int RoleCostData::getRoleFight(RoleType roleType, int roleI, int lv) const {
    if (roleType == RoleType::Gift) {
        return 0;
    }
    const RoleProperty& growth = PropertyOf(roleType, roleI);
    const auto attack = static_cast<float>(getRoleAttack(roleType, roleI, lv));
    const auto hp = static_cast<float>(Data::self->PropertyOf(roleType, roleI).HpAt(lv));
    // The fraction is dropped once, from the sum: attack 160 at 1.5 and 401 hit points at 0.5 make
    // 440.5, which becomes 440.
    return static_cast<int>(attack * growth.fightMulitpleWithAttack + hp * growth.fightMulitpleWithHp);
}

std::optional<CostDatas> RoleCostData::getRepairCost(int percent) const {
    // Without this exit, 100 percent would match the first row and be charged.
    if (percent == kWholePercent) {
        return std::nullopt;
    }
    const auto priceOf = [](const RepairCostData& row) {
        return CostDatas{.costType = row.costType, .costNum = row.costNum};
    };
    if (repairCost.empty()) {
        return std::nullopt;
    }
    // A wreck pays the first row only if that row reaches below nothing, and otherwise the last.
    if (percent == 0) {
        return priceOf(repairCost[0].repairPercent < 0 ? repairCost[0] : repairCost.Last());
    }
    // The first row strictly below the percentage sets the price. With rows 70, 30 and 0, 80
    // percent pays row 70, exactly 70 pays row 30, and 10 pays row 0.
    for (const RepairCostData& row : repairCost) {
        if (row.repairPercent < percent) {
            return priceOf(row);
        }
    }
    return std::nullopt;
}
