// The VIP levels, the monthly card, the sign-in and the daily gift, as a new player finds them.
#include "framework/ui/UiMgr.h"
#include "playtest/gallery/LivePanel.h"
#include "services/pay/PaymentConfig.h"
#include "shop/rewards/MonthGiftManager.h"
#include "shop/rewards/MonthPanels.h"
#include "shop/rewards/PanelOnlineReward.h"
#include "shop/rewards/PanelSevenLogin.h"
#include "shop/rewards/PanelVip.h"
#include "shop/rewards/PanelVip_Diamond.h"
#include "shop/rewards/PanelVip_Gold.h"

namespace {

// The card's first tier, and the purchase that it is offered in place of: the gold level
constexpr int kCardCharge = 204;
constexpr int kGoldCharge = 24;

/// Opens a card screen with the values of the operator that sells the card in three tiers. The gallery has no phone
/// card, so the game chose none.
void OpenCardScreen(const char* panelName) {
    MonthGiftManager::self->SelectAwardsOf(MonthGiftTypeEnum::联通);
    UiMgr::self->OpenPanel(panelName);
}

LChargeItem ChargeOf(int chargeId) {
    const LChargeItem* charge = PaymentConfig::GetCharge(chargeId);
    return charge ? *charge : LChargeItem{};
}

const LivePanel kVip("PanelVIP", [](Playtest&) { PanelVip::OpenPanel(false); });
const LivePanel kGold("PanelVip_Gold", [](Playtest&) { PanelVip_Gold::OpenPanel(false, {}); });
const LivePanel kDiamond("PanelVip_Diamond", [](Playtest&) { PanelVip_Diamond::OpenPanel(false, {}); });
const LivePanel kSignIn("PanelSevenLogin", [](Playtest&) { PanelSevenLogin::OpenPanel(); });
const LivePanel kDailyGift("PanelOnlineReward", [](Playtest&) { PanelOnlineReward::OpenPanel(); });
const LivePanel kCard(MonthPanel::kPanelName, [](Playtest&) { OpenCardScreen(MonthPanel::kPanelName); });
const LivePanel kTerms(MonthInfoWindow::kPanelName, [](Playtest&) { OpenCardScreen(MonthInfoWindow::kPanelName); });
const LivePanel kOffer(PanelMonthGift::kPanelName, [](Playtest&) {
    PanelMonthGift::BeforeOpenPanel({.chargeId = kGoldCharge, .title = ChargeOf(kGoldCharge).desc});
    OpenCardScreen(PanelMonthGift::kPanelName);
});
const LivePanel kTips(PanelMonthTips::kPanelName, [](Playtest&) {
    PanelMonthTips::BeforeOpenPanel({.oriCInfo = ChargeOf(kGoldCharge), .monthCInfo = ChargeOf(kCardCharge)});
    OpenCardScreen(PanelMonthTips::kPanelName);
});

}  // namespace
