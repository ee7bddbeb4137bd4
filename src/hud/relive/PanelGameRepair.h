#pragma once

#include "framework/ui/Panel.h"
#include "state/RoleType.h"
#include "state/tables/RoleCostData.h"

class RolePortrait;
class Text;

/// Offers to repair a broken role before a level starts. Repaired or not, the start goes on when it closes.
class PanelGameRepair : public Panel<PanelGameRepair> {
public:
    Ref<RolePortrait> portrait;
    Ref<Text> repairWord;
    Ref<Object> btnBack;
    Ref<Object> btnRepair;

    void openPanel(RoleType newRoleType, int newRoleI);
    void BtnBack() override;
    void BtnRepair();

private:
    friend Registration<PanelGameRepair>;

    void OnCreate() override;

    /// Hands back to the goal screen, which after the tank looks at the plane.
    void CheckRepairOther() const;

    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;
    CostDatas repairdata;
};
