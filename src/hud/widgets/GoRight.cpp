/*
 * Switches its own object on or off as the caller asks.
 */
#include "hud/widgets/GoRight.h"

#include "engine/reflect/Register.h"

REGISTER(GoRight, Component);

void GoRight::showGoRight(bool beshow) {
    Owner().SetActive(beshow);
}
