#pragma once

#include "state/RoleType.h"

/// What a repair dialog's button does: it takes the coins and stores the role as whole. If the role needs no repair
/// or the coins are short, it tells the player so and answers false.
bool BuyRepair(Role role, int coins);
