#include "menus/garage/RoleOnShow.h"

#include "menus/garage/ShowPlanes.h"
#include "menus/garage/ShowTanks.h"

void PutOnShow(Role role, ShowTanks& tanks, ShowPlanes& planes) {
    const bool isPlane = role.roleType == RoleType::T_Plane;
    // Chosen before the showcase is first shown, which would else make a model of the role in use as well.
    (isPlane ? static_cast<RoleShowcase&>(planes) : tanks).ShowRole(role.roleI);
    tanks.Owner().SetActive(!isPlane);
    planes.Owner().SetActive(isPlane);
    if (isPlane) {
        planes.showPlanes(role.roleI);
    } else {
        tanks.showTanks(role.roleI);
    }
}
