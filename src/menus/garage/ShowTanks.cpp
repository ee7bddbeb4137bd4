/*
 * Copies tank models under tankPar for RoleShowcase.
 */
#include "menus/garage/ShowTanks.h"

#include "engine/reflect/Register.h"
#include "menus/garage/models/UiRole.h"

REGISTER(ShowTanks, RoleShowcase, FIELDS(tankPar), CALLS(showTanks));

void ShowTanks::showTanks(int roleI) {
    ShowRole(roleI);
    // ShowRole has to come first, as it makes the model if there is none.
    models[roleI]->Get<UiRole>()->ShowTransformCarToRobot();
}

Ref<Object> ShowTanks::MakeModel(const Object& source, int /*roleI*/) const {
    return source.Copy(tankPar);
}
