/*
 * Shows the player's diamonds, coins and energy and opens the place where each can be refilled.
 * While enabled it listens to Data's item changes, and each change redraws all the counts through
 * showTopData(). The diamond and coin buttons open the shop at their page, and the energy button
 * opens its own prompt.
 */
#include "menus/hubs/TopCompent.h"

#include <fmt/core.h>

#include "engine/reflect/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/ClickRouter.h"
#include "framework/ui/UiMgr.h"
#include "shop/prompts/PanelHeartTips.h"
#include "shop/store/PanelGameShop.h"
#include "state/Data.h"
#include "state/EnargyMgr.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"

REGISTER(TopCompent, Component, FIELDS(diamondTX, coinsTX, enargyTX, diamondBtn, coinsBtn, enargyBtn),
         CALLS(showTopData, BtnDiamond, BtnCoins, BtnEnargy));

namespace {

constexpr int kCoinPage = 0;
constexpr int kDiamondPage = 1;

void OpenShop(int page) {
    PlayClickSound();
    PanelGameShop::OpenPanel();
    PanelGameShop::ShowViewIndex(page);
}

}  // namespace

void TopCompent::OnCreate() {
    diamondBtn->onClick.AddListener(Guarded([this] { BtnDiamond(); }));
    coinsBtn->onClick.AddListener(Guarded([this] { BtnCoins(); }));
    enargyBtn->onClick.AddListener(Guarded([this] { BtnEnargy(); }));
}

void TopCompent::OnEnable() {
    Data::self->ItemChangedHandler.Add(*this, [this] { showTopData(); });
    // Changes made while the bar was disabled were not heard, so the counts are drawn afresh.
    showTopData();
}

void TopCompent::OnDisable() {
    // Data may be gone before the bar is disabled, and then there is nothing to unsubscribe from.
    if (Data::self) {
        Data::self->ItemChangedHandler.Remove(*this);
    }
}

void TopCompent::showTopData() {
    diamondTX->SetText(std::to_string(LItemManager::Instance().CountOf(Constants::DIAMOND)));
    coinsTX->SetText(std::to_string(LItemManager::Instance().CountOf(Constants::COIN)));
    // A bar looked at outside the game has no refill, and so no cap.
    if (EnargyMgr::self) {
        const int energy = LItemManager::Instance().CountOf(ItemID::Physical);
        enargyTX->SetText(fmt::format("{}/{}", energy, EnargyMgr::self->MAX_NUM));
    }
}

void TopCompent::BtnDiamond() {
    OpenShop(kDiamondPage);
}

void TopCompent::BtnCoins() {
    OpenShop(kCoinPage);
}

void TopCompent::BtnEnargy() {
    // With a cap of 5, a count of 5 or 6 gets only the toast, without the click sound; 4 opens the
    // prompt.
    if (LItemManager::Instance().CountOf(ItemID::Physical) >= EnargyMgr::self->MAX_NUM) {
        UiMgr::Toast("当前体力已满!");
        return;
    }
    PlayClickSound();
    PanelHeartTips::OpenPanel();
}
