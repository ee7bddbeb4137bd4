/*
 * Registers the Lucky panel and three panels reached from it, each opener building on an earlier
 * one. OpenOverHub sets up the tank hub, the diamonds and the Lucky panel; the finds and the wheel
 * open over that, and the prize over the wheel.
 */
#include "engine/scene/Object.h"
#include "menus/hubs/PanelSelectTank.h"
#include "playtest/Playtest.h"
#include "playtest/gallery/LivePanel.h"
#include "shop/lucky/LuckyData.h"
#include "shop/lucky/PanelLotteryGet.h"
#include "shop/lucky/PanelLotteryModule.h"
#include "shop/rewards/PanelLucky.h"
#include "state/items/LItemManager.h"

namespace {

constexpr float kEntranceSeconds = 1.5f;
constexpr int kPrizeCoins = 1000;

void OpenOverHub(Playtest& game) {
    PanelSelectTank::OpenPanel(false, false, false, true);
    game.RunFor(kEntranceSeconds);
    // Set before the panel opens, and to a fixed count, so it doesn't depend on what earlier
    // pictures left.
    LItemManager::Instance().SetItemCount(Constants::DIAMOND, 500);
    PanelLucky::OpenPanel();
}

void OpenSpecialFinds(Playtest& game) {
    OpenOverHub(game);
    // A second wait, this time for the Lucky panel; the first one was for the hub.
    game.RunFor(kEntranceSeconds);
    PanelLucky::self->BtnFind(LuckyData::kSpecial);
}

void OpenWheel(Playtest& game) {
    OpenOverHub(game);
    game.RunFor(kEntranceSeconds);
    PanelLotteryModule::OpenPanel();
}

/// The prize stays for the picture, which would otherwise come as it closes.
void OpenPrize(Playtest& game) {
    OpenWheel(game);
    PanelLotteryGet::OpenPanel();
    PanelLotteryGet::self->SetRewardItem(ItemEnum::Coin, kPrizeCoins);
    // Last, so that routines started by the two calls above are stopped too.
    PanelLotteryGet::self->StopAllRoutines();
}

const LivePanel kHunts("Lucky", OpenOverHub);
const LivePanel kFinds("PanelLuckyGet", OpenSpecialFinds);
const LivePanel kWheel("PanelLotteryModule", OpenWheel);
const LivePanel kPrize("PanelLotteryGet", OpenPrize);

}  // namespace
