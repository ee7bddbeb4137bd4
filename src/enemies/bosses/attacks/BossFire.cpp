#include "engine/reflect/Register.h"
#include "player/weapons/PlayerFire.h"

/// A boss's gun, which works as the tank's does.
class BossFire : public PlayerFire {};

REGISTER(BossFire, PlayerFire);
