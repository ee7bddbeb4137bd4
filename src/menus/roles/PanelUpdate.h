#pragma once

#include "framework/ui/Panel.h"
#include "state/RoleType.h"

class PropertyDetials;
class ShowCostBtn;

/// The dialog that raises the level of one role outside the garage. It carries the tutorial's free level.
class PanelUpdate : public Panel<PanelUpdate> {
public:
    Ref<PropertyDetials> propertyDetials;  // with the name plate
    Ref<ShowCostBtn> btnUpLv;
    Ref<ShowCostBtn> btnMaxLv;
    Ref<Object> btnUPLV;  // the buttons that carry those two prices
    Ref<Object> btnMAXLV;
    Ref<Object> btnBack;
    Ref<Object> uplvTF;  // the level-up button's look when it has a price, and when it is free
    Ref<Object> freeuplvTF;

    void openPanel(RoleType index, int newRoleI, bool befree);
    void showDetials();

    /// Refreshes the role offers of the screens below.
    void showPanel();

    void BtnUpLv();
    void BtnMaxLv();

    /// The back button, which also moves the tutorial on. The back key only closes the dialog.
    void BtnClose();

private:
    friend Registration<PanelUpdate>;

    void OnCreate() override;
    void OnClosed() override;

    void OnLevelRaised();

    RoleType roleType = RoleType::T_Tank;
    int roleI = 0;
    bool beFreeUpLv = false;
    bool beFreeRelive = false;  // closing leads the tutorial to the free repair
};
