#pragma once

#include "engine/scene/Object.h"

class Collider;
class Player;

/// Who set off a level object's trigger.
namespace PlayerSide {

/// Whether it is on the player's layer: the tank, the plane or one of their shots.
bool Has(const Collider& other);

/// The tank, if that is what it is.
Ref<Player> TankOf(const Collider& other);

}  // namespace PlayerSide
