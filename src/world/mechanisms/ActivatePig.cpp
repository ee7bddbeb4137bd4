/*
 * Registers the pig door with reflection, exposing its flag as state.
 */
#include "world/mechanisms/ActivatePig.h"

#include "engine/reflect/Register.h"

REGISTER(ActivatePig, Component, STATE(cancelCheckSpeed));
