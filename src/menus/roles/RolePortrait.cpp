/*
 * Puts the sprite at the role's index on the image; non-tanks use the planes.
 */
#include "menus/roles/RolePortrait.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"

REGISTER(RolePortrait, Component, FIELDS(tanks, planes));

void RolePortrait::Show(RoleType roleType, int roleI) {
    Get<Image>()->sprite = (roleType == RoleType::T_Tank ? tanks : planes)[roleI];
}
