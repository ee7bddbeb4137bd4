/*
 * Registers the count, path and info of a sound group.
 */
#include "framework/utility/UDataSoundGroup.h"

#include "engine/reflect/Register.h"

REGISTER(UDataSoundGroup, UDataBase, FIELDS(count, path, info));
