#pragma once

#include <optional>

#include "state/RoleType.h"

struct CostDatas;

/// The share of its durability that the role has left, in whole percent cut toward zero.
int DurabilityPercentOf(Role role);

/// What repairing the role's saved durability to full costs now, by the share that it has left; none when it is whole.
std::optional<CostDatas> RepairPriceOf(Role role);

/// What a repair dialog's button does: it takes the coins and stores the role as whole. If the role needs no repair
/// or the coins are short, it tells the player so and answers false.
bool BuyRepair(Role role, int coins);
