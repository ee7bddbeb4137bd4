/*
 * Registers the two form names with the reflection system.
 */
#include "player/LongShenState.h"

#include "engine/reflect/Register.h"

ENUM(LongShenState, 机甲, 非机甲);
