#pragma once

/// What a role index counts: tanks, planes, or the packs that are offered like roles.
enum class RoleType { T_Tank, T_Plane, Gift };
