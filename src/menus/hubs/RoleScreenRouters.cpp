// The click routers of the hubs and the upgrade screens.

#include "engine/reflect/Register.h"
#include "flow/boot/InitSet.h"
#include "framework/ui/ClickRouter.h"
#include "menus/hubs/RoleHub.h"
#include "menus/roles/RoleButtons.h"

/// Routes the buttons that every role screen has, to the screen on the same object.
class RoleScreenRouter : public ClickRouter {
public:
    Ref<Object> btnBack;
    Ref<Object> btnLeft;
    Ref<Object> btnRight;
    Ref<Object> btnUnLock;
    Ref<Object> btnMaxLevel;

protected:
    // The handlers look the screen up at the click, so one router serves whichever RoleScreen
    // shares its object.
    void OnCreate() override {
        Route(btnBack, [this] { Get<RoleScreen>()->BtnBack(); });
        Route(btnLeft, [this] { Get<RoleScreen>()->BtnLeft(); });
        Route(btnRight, [this] { Get<RoleScreen>()->BtnRight(); });
        Route(btnUnLock, [this] { Buttons().BtnUnLock(); });
        Route(btnMaxLevel, [this] { Buttons().BtnMaxLv(); });
    }

    RoleButtons& Buttons() const { return *Get<RoleScreen>()->roleButtons; }

private:
    // The same flag that Step() and BtnClickRole() check, so buttons and swipes are shut together
    // during a slide or an upgrade intro.
    bool TakesClicks() const override { return Get<RoleScreen>()->canClick; }
};

/// The router of the tank hub and of the plane hub.
class HubRouter : public RoleScreenRouter {
public:
    Ref<Object> btnStart;
    Ref<Object> btnFindTreasure;
    Ref<Object> btnVip;
    Ref<Object> btnRepair;
    Ref<Object> btnUpgrade;

private:
    void OnCreate() override {
        // This override replaces the base's, so without the call the back, arrow, unlock and max
        // level buttons would have no handlers.
        RoleScreenRouter::OnCreate();
        Route(
            btnStart, [this] { Get<RoleHub>()->BtnStart(true); }, ClickSound::Click);
        Route(btnFindTreasure, [this] { Get<RoleHub>()->BtnFindTreasure(); });
        Route(btnVip, [this] { Get<RoleHub>()->BtnVip(); });
        Route(btnRepair, [this] { Buttons().BtnRepair(); });
        Route(btnUpgrade, [this] { Buttons().BtnLoadProperty(); });
    }

    // Decided at each enabling, so a switch that changes meanwhile takes effect when the hub next
    // appears. Without an InitSet the button is shown.
    void OnEnable() override { btnFindTreasure->SetActive(!(InitSet::self && InitSet::self->BeDisappearLottery)); }
};

/// The router of both upgrade screens.
class UpgradeRouter : public RoleScreenRouter {
public:
    Ref<Object> btnUpLv;

private:
    void OnCreate() override {
        // Needed for the same reason as in HubRouter: the shared buttons are routed there.
        RoleScreenRouter::OnCreate();
        Route(btnUpLv, [this] { Buttons().BtnUpdateLV(); });
    }
};

// These four add no behaviour; they give each screen's router a registered type of its own, with
// the fields of its base.
class BtnControlSelectTank : public HubRouter {};
class BtnControlSelectPlane : public HubRouter {};
class BtnControlTankUpdate : public UpgradeRouter {};
class BtnControlPlaneUpdate : public UpgradeRouter {};

REGISTER(RoleScreenRouter, ClickRouter, FIELDS(btnBack, btnLeft, btnRight, btnUnLock, btnMaxLevel));
REGISTER(HubRouter, RoleScreenRouter, FIELDS(btnStart, btnFindTreasure, btnVip, btnRepair, btnUpgrade));
REGISTER(UpgradeRouter, RoleScreenRouter, FIELDS(btnUpLv));
REGISTER(BtnControlSelectTank, HubRouter);
REGISTER(BtnControlSelectPlane, HubRouter);
REGISTER(BtnControlTankUpdate, UpgradeRouter);
REGISTER(BtnControlPlaneUpdate, UpgradeRouter);
