#pragma once

#include "engine/scene/Component.h"
#include "state/RoleType.h"

class ShowPlanes;
class ShowTanks;
class SortCompent;
class pushBtnContrl;

/// Chooses the role that a goal screen offers, and shows its model and its name plate.
class PushRoleShow : public Component {
public:
    Ref<ShowTanks> tankTF;
    Ref<ShowPlanes> planeTF;
    Ref<::pushBtnContrl> pushBtnContrl;
    Ref<SortCompent> sortTF;

    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;

    void showDetials();
};
