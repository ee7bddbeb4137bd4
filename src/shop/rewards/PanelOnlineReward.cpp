/*
 * Gives a fixed number of coins once a day and leads on to the next daily panel. OpenPanel first
 * compares the stored day with today and clears the stored claim when they differ, and the button
 * then acts on the static flag read from it. Both ways out go through exitPanel and
 * ShowNextDailyPanel.
 */
#include "shop/rewards/PanelOnlineReward.h"

#include "engine/platform/DateTime.h"
#include "engine/platform/Store.h"
#include "engine/reflect/Register.h"
#include "framework/base/WDebug.h"
#include "framework/ui/ClickRouter.h"
#include "menus/options/PanelBanHao.h"
#include "services/pay/Payment.h"
#include "shop/rewards/PanelSevenLogin.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"

REGISTER(PanelOnlineReward, StackedPanel, FIELDS(btnReward, btnBack, card, gift), STATE(self, hasGetOnlineReward),
         CALLS(BtnReward, getOnlineRewardData), CALL_AS("OpenPanel", [] { PanelOnlineReward::OpenPanel(); }));

namespace {

constexpr int kTaken = 1;
constexpr float kCardSeconds = 0.25f;
constexpr float kGiftSeconds = 0.35f;

/// What follows the gift on the main menu: the sign-in when a claim is due, else the licence notice.
void ShowNextDailyPanel() {
    // showSevenLogin opens the sign-in itself when it returns true, so one of the two panels
    // follows. The sign-in opens the licence notice when it closes, so the notice comes in either
    // case.
    if (!PanelSevenLogin::showSevenLogin()) {
        PanelBanHao::OpenPanel();
    }
}

}  // namespace

void PanelOnlineReward::OpenPanel() {
    getOnlineRewardData();
    Panel::OpenPanel();
}

void PanelOnlineReward::getOnlineRewardData() {
    const int today = DateTime::Now().DayOfYear();
    const bool hasDay = Store::HasKey(SaveDay);
    WDebug::WLog(fmt::format("读取在线奖励领取状态_1{}_{}", Store::GetInt(SaveOnlineReward), hasDay));
    // With day 45 stored, a start on day 45 keeps the claim and one on day 46 clears it. The
    // missing key is tested separately, so a first start resets whatever GetInt would give.
    if (!hasDay || Store::GetInt(SaveDay) != today) {
        WDebug::WLog("重置领取状态");
        // The state is cleared before the new day is stored. If the run ended in between, the old
        // day would still be there and the next read would reset again.
        saveOnlineRewardData(0);
        Store::SetInt(SaveDay, today);
    }
    hasGetOnlineReward = Store::GetInt(SaveOnlineReward) == kTaken;
    WDebug::WLog(fmt::format("读取在线奖励领取状态_2{}", hasGetOnlineReward));
}

void PanelOnlineReward::saveOnlineRewardData(int rewardState) {
    Store::SetInt(SaveOnlineReward, rewardState);
    WDebug::WLog(fmt::format("保存在线奖励领取状态_{}", rewardState));
    WDebug::WLog(fmt::format("读取保存的在线奖励状态_{}", Store::GetInt(SaveOnlineReward)));
}

void PanelOnlineReward::OnCreate() {
    WhenClicked(btnReward, [this] { BtnReward(); });
    WhenClicked(btnBack, [this] { BtnBack(); });
}

void PanelOnlineReward::OnOpened() {
    WDebug::WLog("打开在线奖励界面");
    // The gift starts at 0.25 seconds, as the card finishes, and is done at 0.6.
    intro.Play(*this, {{0, [this] { StagedIntro::PopIn(card, kCardSeconds); }},
                       {kCardSeconds, [this] { StagedIntro::PopIn(gift, kGiftSeconds); }}});
}

void PanelOnlineReward::BtnReward() {
    PlayClickSound();
    // The claim passes false here, while BtnBack passes true and does so after the next panel has
    // been opened.
    Payment::GetInstance().InitOperator(false);
    WDebug::WLog(fmt::format("hasGetOnlineReward{}", hasGetOnlineReward));
    std::string toast;
    if (hasGetOnlineReward) {
        WDebug::WLog(fmt::format("已获取奖励_{}", hasGetOnlineReward));
        toast = "今日奖励已领取";
    } else {
        WDebug::WLog(fmt::format("获取奖励_{}", hasGetOnlineReward));
        // Set before the coins are added, so another press in the same run takes the other branch.
        // The stored state follows, so a restart on the same day does too.
        hasGetOnlineReward = true;
        LItemManager::Instance().AddItem(Constants::COIN, kCoins);
        saveOnlineRewardData(kTaken);
        toast = "领取成功";
    }
    // This panel leaves before the next one opens, and the toast text was chosen above because the
    // flag has changed by now.
    exitPanel();
    UiMgr::Toast(toast);
    ShowNextDailyPanel();
}

void PanelOnlineReward::BtnBack() {
    PlayClickSound();
    exitPanel();
    ShowNextDailyPanel();
    Payment::GetInstance().InitOperator(true);
}
