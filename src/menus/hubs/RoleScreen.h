#pragma once

#include "framework/ui/Panel.h"
#include "state/RoleType.h"

class CarportRoles;
class RoleButtons;
class SelectPoint;
class SlideEventTrigger;

/// A screen over the garage on which the player leafs through the tanks or the planes: a hub, or an upgrade screen.
class RoleScreen : public StackedPanel {
public:
    RoleType roleType = RoleType::T_Tank;
    Ref<RoleButtons> roleButtons;
    Ref<SelectPoint> selectPoints;
    Ref<SlideEventTrigger> slideEventTrigger;
    float settleTime = 0.4f;  // seconds from a new role's arrival to the next click

    bool canClick = false;
    bool showSelectChapter = false;  // the player came from the chapter screen, and goes back there

    /// Redraws whichever of the four screens is shown.
    static void RefreshShown();

    /// Redraws the screen for the selected role; with `change` the garage shows its model too.
    virtual void showDetials(bool change) = 0;

    void BtnLeft() { Step(false); }
    void BtnRight() { Step(true); }
    void BtnClickRole();

protected:
    void OnCreate() override;
    void OnClosed() override;

    /// Stores a change of the selection.
    virtual void SaveSelection();

    /// At the start of a role change and at its end.
    virtual void OnRoleChange(bool /*isOver*/) {}

    bool IsTank() const { return roleType == RoleType::T_Tank; }
    int& Selection() const;
    CarportRoles& Carousel() const;

private:
    void Step(bool right);
    Routine changeRoleShow(bool right);

    bool isChangingRole = false;
};
