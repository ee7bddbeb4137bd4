#pragma once

#include "menus/garage/RoleShowcase.h"

/// A plane on a panel; the template is `garage/ShowPlanes`.
class ShowPlanes : public RoleShowcase {
public:
    Ref<Object> planePar;

    ShowPlanes() : RoleShowcase(RoleType::T_Plane) {}

    void showPlanes(int roleI) { ShowRole(roleI); }

private:
    Ref<Object> MakeModel(const Object& source, int roleI) const override;
};
