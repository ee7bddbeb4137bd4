/*
 * Registers two purchase panels for tanks, each opened straight over the tank hub.
 */
#include "menus/hubs/PanelSelectTank.h"
#include "playtest/gallery/LivePanel.h"
#include "shop/roles/PanelBuyRoleTips.h"
#include "shop/roles/PanelTryUseRole.h"

namespace {

constexpr int kRobotTank = 3;   // sold for money
constexpr int kSecondTank = 1;  // sold for diamonds

void OverGarage(Playtest&) {
    PanelSelectTank::OpenPanel(false, true, false, true);
}

void OfferForMoney(Playtest& game) {
    OverGarage(game);
    PanelTryUseRole::OpenPanel(RoleType::T_Tank, kRobotTank, true, false, {});
}

void AskToBuy(Playtest& game) {
    OverGarage(game);
    PanelBuyRoleTips::OpenPanel(RoleType::T_Tank, kSecondTank);
}

// The first argument is the picture's name in the gallery; it need not match the class opened,
// here PanelTryUseRole.
const LivePanel kOffer("PanelBuyRole", OfferForMoney);
const LivePanel kQuestion("PanelBuyRoleTips", AskToBuy);

}  // namespace
