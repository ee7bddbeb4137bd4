/*
 * Registers the shop on its gift page, a reward window over that shop, and the redeem panel over
 * the main menu.
 */
#include "menus/hubs/PanelSelectTank.h"
#include "menus/main/PanelMainMenu.h"
#include "playtest/Playtest.h"
#include "playtest/gallery/LivePanel.h"
#include "shop/redeem/CDKeyPanel.h"
#include "shop/rewards/ItemRewardWindow.h"
#include "shop/store/PanelGameShop.h"
#include "state/items/ItemID.h"

namespace {

constexpr int kGiftPage = 2;

void OpenShop(Playtest&) {
    PanelSelectTank::OpenPanel(false, false, false, true);
    PanelGameShop::OpenPanel();
    // Picks the page once the shop is open.
    PanelGameShop::ShowViewIndex(kGiftPage);
}

void ShowRewards(Playtest& game) {
    // Leaves the shop behind the window, which lists three rewards: coins, diamonds and one role
    // item.
    OpenShop(game);
    ItemRewardWindow::ShowItems({{Constants::COIN, 30000}, {Constants::DIAMOND, 180}, {ItemID::Role4_T, 1}});
}

void OpenRedeem(Playtest&) {
    PanelMainMenu::OpenPanel(false);
    CDKeyPanel::OpenPanel();
}

const LivePanel kShop("Shop", OpenShop);
const LivePanel kRewards("ShowGet_Window", ShowRewards);
const LivePanel kRedeem("CDKeyPanel", OpenRedeem);

}  // namespace
