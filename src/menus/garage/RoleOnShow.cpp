#include "menus/garage/RoleOnShow.h"

#include "menus/garage/ShowPlanes.h"
#include "menus/garage/ShowTanks.h"

void PutOnShow(Role role, ShowTanks& tanks, ShowPlanes& planes) {
    const bool isPlane = role.roleType == RoleType::T_Plane;
    tanks.Owner().SetActive(!isPlane);
    planes.Owner().SetActive(isPlane);
    if (isPlane) {
        planes.showPlanes(role.roleI);
    } else {
        tanks.showTanks(role.roleI);
    }
}
