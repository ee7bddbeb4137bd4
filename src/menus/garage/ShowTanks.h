#pragma once

#include "menus/garage/RoleShowcase.h"

/// A tank on a panel; the template is `garage/ShowTanks`.
class ShowTanks : public RoleShowcase {
public:
    Ref<Object> tankPar;

    ShowTanks() : RoleShowcase(RoleType::T_Tank) {}

    /// The car that turns into a robot is shown as the robot.
    void showTanks(int roleI);

private:
    Ref<Object> MakeModel(const Object& source, int roleI) const override;
};
