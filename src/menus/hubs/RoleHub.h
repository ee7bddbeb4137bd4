#pragma once

#include "menus/hubs/RoleScreen.h"

class SortCompent;

/// What the tank hub and the plane hub share: the choice of a role, and the way on or to its purchase.
class RoleHub : public RoleScreen {
public:
    Ref<SortCompent> sortCompent;
    Ref<Object> btnStartTF;

    void showDetials(bool change) override;

    /// Goes on. With `showTip`, a role that the player lacks is offered for sale instead.
    void BtnStart(bool showTip);
    static void BtnFindTreasure();
    static void BtnVip();

protected:
    void OnCreate() override;
    void OnOpened() override;

    /// Leaves the hub with the selected role.
    virtual void GoOn() = 0;

    /// Turns to the role that is pushed for sale or, once after a pack, to the best one.
    void ChooseRole();

    /// Shows the garage in this hub's view, at once.
    void EnterGarage(bool change);
    void PointAtStartInNewGame();
    void GoToChapters();
    void GoBackToChapters();

private:
    friend Registration<RoleHub>;

    void OfferRole();

    int pushRoleI = 0;
    Vec3 initStartScale{1};
};
