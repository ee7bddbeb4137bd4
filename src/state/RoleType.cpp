/*
 * Registers the role types and the Role record for reflection.
 */
#include "state/RoleType.h"

#include "engine/reflect/Register.h"

ENUM(RoleType, T_Tank, T_Plane, Gift);
RECORD(Role, FIELDS(roleType, roleI));
