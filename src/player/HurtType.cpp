/*
 * Registers the names of the hit effects with the reflection system.
 */
#include "player/HurtType.h"

#include "engine/reflect/Register.h"

ENUM(HurtType, NON, Red, Stun, Forzen, SpecialHurt, Immobilize, FlyAway, HardHurt, Down);
