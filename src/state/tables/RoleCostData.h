#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "state/items/ItemID.h"

/// A price.
struct CostDatas {
    PayTypeEnum costType = PayTypeEnum::NONE;
    ItemEnum buyItemId = ItemEnum::NONE;  // the pay item of a price in real money
    int costNum = 0;
};

/// What a role costs, and the fragments that buy it instead.
struct RoleCost {
    CostDatas buyRoleCost;
    bool beUseDebris = false;
    ItemEnum debrisType = ItemEnum::NONE;
    int costDedirsNum = 0;
};

/// The price of a repair when more than `repairPercent` of the hit points are left.
struct RepairCostData {
    int repairPercent = 0;
    PayTypeEnum costType = PayTypeEnum::NONE;
    int costNum = 0;
};

/// The figures that the garage shows for a role.
struct RoleProperty {
    int starLv = 0;
    int baseAttack = 0;
    int attackWithLevel = 0;
    float fightMulitpleWithHp = 0;
    float fightMulitpleWithAttack = 0;
};

/// The prices of roles, levels and repairs.
class RoleCostData : public Component {
public:
    static inline Ref<RoleCostData> self;

    List<RepairCostData> repairCost;  // by falling percent, down to 0
    int MaxLevel = 0;
    CostDatas maxLevelCost;
    List<RoleProperty> tankProperty;
    List<RoleProperty> planeProperty;
    List<RoleCost> buyTankCost;
    List<RoleCost> buyPlaneCost;
    List<CostDatas> upLVCost;  // by the current level

    const RoleCost& CostOf(RoleType roleType, int roleI) const;
    const RoleProperty& PropertyOf(RoleType roleType, int roleI) const;

    int getRoleAttack(RoleType roleType, int roleI, int lv) const;
    int getRoleFight(RoleType roleType, int roleI, int lv) const;

    /// By the percentage of hit points left; none for a role that is whole.
    std::optional<CostDatas> getRepairCost(int percent) const;

private:
    void OnLoaded(const Json& source) override;
    void OnCreate() override;
};
