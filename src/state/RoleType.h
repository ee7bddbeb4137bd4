#pragma once

/// What a role index counts: tanks, planes, or the packs that are offered like roles.
enum class RoleType { T_Tank, T_Plane, Gift };

/// One tank or plane.
struct Role {
    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;

    bool operator==(const Role&) const = default;
};
