#pragma once

#include "framework/ui/Panel.h"
#include "state/tables/RoleCostData.h"

class RolePortrait;
class Slider;
class Text;

/// The garage's repair dialog: it restores a role's durability, for a price that grows with the damage.
class PanelRepairTips : public Panel<PanelRepairTips> {
public:
    static constexpr auto kPanelName = "PanelrepairTips";

    Ref<RolePortrait> portrait;
    Ref<Slider> hpSlider;
    Ref<Text> nowHpTX;
    Ref<Text> maxHpTX;
    Ref<Text> costword;
    Ref<Object> btnRepair;
    Ref<Object> btnBack;
    Ref<Object> bgBtn;

    void openPanel(RoleType newRoleType, int newRoleI);
    void BtnRepair();

private:
    friend Registration<PanelRepairTips>;

    void OnCreate() override;
    void OnOpened() override { Refresh(); }

    void Refresh();
    bool IsWhole() const;

    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;
    CostDatas costData;
};
