/*
 * Gives the game one object for purchases and SDK queries, and passes most of the work on to
 * LPayment or to the PaymentSDK it holds. Purchases wrap the caller's callback, to filter or
 * extend the outcome, before LPayment starts the charge. Starting the operator SDK may wait on a
 * timer so that the mobile network can come up.
 */
#include "services/pay/Payment.h"

#include "engine/core/Log.h"
#include "engine/reflect/Register.h"
#include "framework/base/WDebug.h"
#include "services/channels/LSDKManager.h"
#include "services/pay/LPayment.h"
#include "services/pay/LPaymentSDK.h"
#include "services/pay/LTimerTick.h"
#include "services/pay/PaymentConfig.h"
#include "state/items/LItemManager.h"

namespace {

constexpr float kSecondsForMobileNet = 3;

// Needs a live LPayment whose `paySDK` is set, so code that may run earlier must not go through
// it.
PaymentSDK& Sdk() {
    return *LPayment::Instance()->paySDK;
}

void BuyItem(int itemId) {
    Payment::GetInstance().CallBuyItemCharge(itemId, {}, itemId, 1, LPayReason::购买物品, true);
}

}  // namespace

RECORD(Payment, CALL_AS("CallBuyItemCharge", [](int itemId) { BuyItem(itemId); }),
       CALL_AS("InitOperator", [](bool haveInternet) { Payment::GetInstance().InitOperator(haveInternet); }));

Payment& Payment::GetInstance() {
    static Payment instance;
    return instance;
}

void Payment::CallBuyItemCharge(int itemId, PayCallback buyBack, int forItemId, int itemCount, LPayReason payReason,
                                bool needCheckConfirm) {
    WDebug::WLog("购买物品ID", itemId);
    // Drops every outcome but success, and lets callers pass an empty callback, as BuyItem does.
    const auto answered = [buyBack](const PayResult& result, int chargeId, int payType) {
        if (result.IsPaid() && buyBack) {
            buyBack(result, chargeId, payType);
        }
    };
    // One unit is bought whatever `itemCount` says; that number and `forItemId` go only into the
    // log data.
    LPayment::Instance()->StartBuyItem(itemId, 1, answered, LogData::Get(payReason, forItemId, itemCount), false,
                                       needCheckConfirm);
}

void Payment::CallChargeId(int chargeId, int forItemId, std::function<void(PayResultCode)> buyBack) {
    // Captures copies, since on the device the answer comes after this call has returned.
    const auto answered = [=](const PayResult& result, int, int) {
        const LPayItem* option = PaymentConfig::GetPayConfigItem(forItemId, DealPayReason::购买);
        // The reward comes from the purchase option of `forItemId`, not from the charge id, and is
        // granted before the caller hears of the outcome.
        if (result.IsPaid() && option) {
            option->GiveReward();
        }
        if (buyBack) {
            buyBack(result.code);
        }
    };
    LPayment::Instance()->StartBuyCharge(chargeId, answered, nullptr, LogData::Get(LPayReason::购买物品, forItemId, 1),
                                         true);
}

bool Payment::GetIsPaying() const {
    const Ref<LPayment> runner = LPayment::Instance();
    // With no LPayment yet, no purchase can be running, so the answer is no.
    return runner && !runner->IsCanPay();
}

bool Payment::GetIsSpecialUser() const {
    return Sdk().IsSpecialUser();
}

bool Payment::GetIsEnough(int itemId, int num) const {
    const LItem* item = LItemManager::Instance().GetItem(itemId);
    if (!item) {
        Log::Error("没有找到 {} 的物品信息", itemId);
    }
    // An unknown item is never enough, even for a `num` of 0.
    return item && item->Count() >= num;
}

void Payment::InitOperator(bool haveInternet) {
    if (haveInternet) {
        Sdk().InitOperator();
        return;
    }
    SetMobileNet();
    // The tick time of -1 makes the timer tick in every frame on the way, so the callback has to
    // wait for `isEnd`, which comes once, after about 3 seconds of game time.
    LTimerTick::Get("InitOperator")->Begin(kSecondsForMobileNet, -1, false, [](int, bool isEnd) {
        if (isEnd) {
            Sdk().InitOperator();
        }
    });
}

void Payment::SetMobileNet() {
    Sdk().SetMobileNet(true);
}

void Payment::ExitGame() {
    if (!LSDKManager::Instance()) {
        WDebug::WLog("LSDKManager.Instance == null");
    } else if (!LSDKManager::Instance()->sdkInstance) {
        WDebug::WLog("LSDKManager.Instance.sdkInstance == null");
    } else {
        LSDKManager::Instance()->sdkInstance->ExitGame();
    }
}

bool Payment::HaveMoreGame() const {
    return Sdk().HaveMoreGame();
}

void Payment::ShowMoreGame() {
    if (HaveMoreGame()) {
        Sdk().StartMoreGame();
    }
}

std::string Payment::GetAbout() const {
    return Sdk().GetAbout();
}

std::string Payment::GetHelp() const {
    return Sdk().GetHelp();
}

bool Payment::IsOpenMusic() const {
    return Sdk().IsOpenMusic();
}

bool Payment::GetIsCTCard() const {
    return Sdk().IsCTCard();
}

bool Payment::GetIsCMCard() const {
    return Sdk().IsCMCard();
}

bool Payment::GetIsCUCard() const {
    return Sdk().IsCUCard();
}

float Payment::GetTotalPay() const {
    return LPayment::TotalPay();
}

float Payment::GetTodayPay() const {
    return LPayment::TodayPay();
}

int Payment::GetPaySuccessTimes(int chargeId) const {
    return LPayment::GetPaySuccessTimes(chargeId);
}
