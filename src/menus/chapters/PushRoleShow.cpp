/*
 * Settles on one role index, then gives the same type and index to the model, the price button and
 * the name plate, so that all three show one role.
 */
#include "menus/chapters/PushRoleShow.h"

#include <optional>

#include "engine/reflect/Register.h"
#include "menus/chapters/pushBtnContrl.h"
#include "menus/garage/RoleOnShow.h"
#include "menus/garage/ShowPlanes.h"
#include "menus/garage/ShowTanks.h"
#include "menus/roles/SortCompent.h"
#include "services/sdk/TarvelManager.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/tables/RoleCostData.h"

REGISTER(PushRoleShow, Component, FIELDS(tankTF, planeTF, pushBtnContrl, sortTF), STATE(roleType, roleI));

namespace {

/// The best role that is not owned, or else the best one that can still rise.
std::optional<int> PushedRole(RoleType type) {
    std::optional<int> canRise;
    // Higher indexes count as better. With roles 0, 1 and 4 of five owned, 4 is noted if it can
    // rise, but the scan goes on and returns 3.
    for (int roleI = Data::RoleCount(type) - 1; roleI >= 0; --roleI) {
        if (!GameDataSave::BeHas(type, roleI)) {
            return roleI;
        }
        if (!canRise && GameDataSave::GetLevel(type, roleI) < RoleCostData::self->MaxLevel) {
            canRise = roleI;
        }
    }
    return canRise;
}

}  // namespace

void PushRoleShow::showDetials() {
    const int inUse = Data::self->RoleInUse(roleType);
    // When every role is owned and at the top level, PushedRole is empty and the role in use is
    // shown instead.
    roleI = TarvelManager::GetInstance().bePopRole ? PushedRole(roleType).value_or(inUse) : inUse;
    PutOnShow({roleType, roleI}, *tankTF, *planeTF);
    pushBtnContrl->showDetials(roleType, roleI);
    sortTF->showSort(roleType, roleI);
}
