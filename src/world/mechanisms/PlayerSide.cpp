/*
 * Tests the layer first, and searches the parents for a Player only when the layer matches.
 */
#include "world/mechanisms/PlayerSide.h"

#include "engine/physics/Collider.h"
#include "player/tank/Player.h"
#include "state/Data.h"

bool PlayerSide::Has(const Collider& other) {
    return other.Layer() == Data::self->playerLayer;
}

Ref<Player> PlayerSide::TankOf(const Collider& other) {
    return Has(other) ? other.Owner().GetInParents<Player>() : nullptr;
}
