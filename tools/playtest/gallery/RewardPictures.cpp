// The VIP levels, the monthly card, the sign-in and the daily gift, as a new player finds them.
#include "framework/ui/UiMgr.h"
#include "playtest/gallery/LivePanel.h"
#include "shop/rewards/MonthPanels.h"
#include "shop/rewards/PanelOnlineReward.h"
#include "shop/rewards/PanelSevenLogin.h"
#include "shop/rewards/PanelVip.h"
#include "shop/rewards/PanelVip_Diamond.h"
#include "shop/rewards/PanelVip_Gold.h"

namespace {

void OpenByName(const char* panelName) {
    UiMgr::self->OpenPanel(panelName);
}

const LivePanel kVip("PanelVIP", [](Playtest&) { PanelVip::OpenPanel(false); });
const LivePanel kGold("PanelVip_Gold", [](Playtest&) { PanelVip_Gold::OpenPanel(false, {}); });
const LivePanel kDiamond("PanelVip_Diamond", [](Playtest&) { PanelVip_Diamond::OpenPanel(false, {}); });
const LivePanel kSignIn("PanelSevenLogin", [](Playtest&) { PanelSevenLogin::OpenPanel(); });
const LivePanel kDailyGift("PanelOnlineReward", [](Playtest&) { PanelOnlineReward::OpenPanel(); });
const LivePanel kCard(MonthPanel::kPanelName, [](Playtest&) { OpenByName(MonthPanel::kPanelName); });
const LivePanel kTerms(MonthInfoWindow::kPanelName, [](Playtest&) { OpenByName(MonthInfoWindow::kPanelName); });
const LivePanel kOffer(PanelMonthGift::kPanelName, [](Playtest&) { OpenByName(PanelMonthGift::kPanelName); });
const LivePanel kTips(PanelMonthTips::kPanelName, [](Playtest&) { OpenByName(PanelMonthTips::kPanelName); });

}  // namespace
