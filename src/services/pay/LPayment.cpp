/*
 * Runs real-money purchases one at a time, from the price lookup to the granted reward.
 * StartPayment finds the option and may ask for confirmation, StartBuyCharge claims the runner
 * through Begin and may show a gift offer first, and Charge hands the charge id to paySDK. The
 * result code returns through the receiver's event to OnPayHandleResult, which lets Complete
 * record, grant and answer. isPaying, current, awaits and step describe the purchase in hand, and
 * Begin must succeed before a charge is started.
 */
#include "services/pay/LPayment.h"

#include "engine/platform/DateTime.h"
#include "engine/reflect/Register.h"
#include "engine/scene/World.h"
#include "framework/base/WDebug.h"
#include "services/bridge/Branch.h"
#include "services/channels/LChannelID.h"
#include "services/log/LLog.h"
#include "services/pay/LJavaInterface.h"
#include "services/pay/LMonthGiftManager.h"
#include "services/pay/LPaymentSDK.h"
#include "services/sdk/LBaseData.h"
#include "services/sdk/LSDKInf.h"
#include "services/sdk/LTarvel.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"
#include "state/storage/LPlayerUtils.h"

REGISTER(LPayment, Component, STATE(isPaying, keepSpecialFunc), CALLS(TotalPay, TodayPay, GetPaySuccessTimes, doCheck));

namespace {

constexpr const char* kTotalPayKey = "L_Pay_TotalPay";
// Passed for both numbers of an answer, the charge id and the PayType, when no charge was made.
constexpr int kNothingCharged = -1;
constexpr float kLeastMoneyForSmallGift = 1;

// The date is part of the key, so each day counts under a key of its own and no reset is needed. A
// changed format would lose sight of the sum already stored for the day.
std::string TodayPayKey() {
    const DateTime today = DateTime::Now();
    return fmt::format("L_Pay_TodayPay_{}_{}_{}", today.Year(), today.Month(), today.Day());
}

std::string SuccessTimesKey(int chargeId) {
    return fmt::format("pay_success_times_{}", chargeId);
}

PayResult ResultOfCharge(bool isPaid, int chargeId) {
    return {isPaid ? PayResultCode::计费成功 : PayResultCode::计费失败,
            fmt::format("计费点{}{}", chargeId, isPaid ? "支付成功" : "支付失败")};
}

void AnswerUncharged(const PayCallback& callback, const PayResult& result) {
    if (callback) {
        callback(result, kNothingCharged, kNothingCharged);
    }
}

// Falls back to the id as text, so that a message about an unknown item still says which one was
// meant.
std::string NameOf(int itemId) {
    const LItem* item = LItemManager::Instance().GetItem(itemId);
    return item ? item->name : std::to_string(itemId);
}

// For a purchase of 3 of an item named A the text is "未找到购买Ax3个的价格配置信息". A quick upgrade names no
// level.
std::string NoPriceMessage(const std::string& itemName, int count, DealPayReason reason) {
    const auto message = [&](std::string_view deal, std::string_view amount) {
        return fmt::format("未找到{}{}{}的价格配置信息", deal, itemName, amount);
    };
    switch (reason) {
        case DealPayReason::购买:
            return message("购买", fmt::format("x{}个", count));
        case DealPayReason::升级:
            return message("升级", fmt::format("到{}级", count));
        case DealPayReason::一键满级:
            return message("一键满级", "");
    }
    return message("{0}", "{1}");
}

}  // namespace

// Until OnCreate has run, _instance is empty and the world is searched instead; what is found is
// not stored.
Ref<LPayment> LPayment::Instance() {
    return _instance ? _instance : World::First<LPayment>();
}

void LPayment::OnCreate() {
    _instance = this;
    paySDK = Get<LPaymentSDK>();
    // The price configuration and the payment SDK are set up in the callback given to LTarvel,
    // configuration first, and not while the component is being created.
    LTarvel::AddOnInit(Guarded([this] {
        LPaymentConfigManager::Initialize();
        paySDK->initPaymentSDK();
    }));
}

void LPayment::Start() {
    // Without a receiver no handler is added, and result codes do not reach this component by this
    // way.
    if (const Ref<LJavaInterface> receiver = Receiver()) {
        receiver->onPayResultHandle.Add(*this, [this](int resultCode) { OnPayHandleResult(resultCode); });
    }
}

void LPayment::StartBuyItem(int itemId, int count, PayCallback callback, const Reason& logData, bool needCheckConfirm,
                            bool checkMonth) {
    StartPayment(itemId, count, DealPayReason::购买, needCheckConfirm, std::move(callback), logData, checkMonth);
}

void LPayment::StartUpgarde(int itemId, int level, PayCallback callback, const Reason& logData) {
    StartPayment(itemId, level, DealPayReason::升级, true, std::move(callback), logData, true);
}

void LPayment::StartQuickUpgarde(int itemId, int level, PayCallback callback, const Reason& logData) {
    StartPayment(itemId, level, DealPayReason::一键满级, true, std::move(callback), logData, true);
}

void LPayment::StartPayment(int itemId, int count, DealPayReason reason, bool needCheckConfirm, PayCallback callback,
                            const Reason& logData, bool checkMonth) {
    Debug(fmt::format("StartPayment : {} , {} , {} , {}", itemId, count, static_cast<int>(reason),
                      TextOf(needCheckConfirm)));
    const LPayItem* option = FindOption(itemId, count, reason);
    if (!option) {
        AnswerNoPrice(callback, ItemName(itemId), count, reason);
        return;
    }
    // The player may answer long after this method has returned, so the option, the callback and
    // the log data are captured as copies. The runner is not claimed while the question is open:
    // if another purchase begins meanwhile, Begin answers this one with 计费中.
    const auto answered = Guarded([this, option = *option, callback, logData](bool isConfirmed) {
        if (isConfirmed) {
            StartBuyCharge(option.chargeId, callback, &option, logData, true);
        } else {
            AnswerDeclined(callback, option.chargeId);
        }
    });
    // False means that no question was asked and `answered` will not be called, so the charge
    // starts here. The callback can be moved now because the lambda above already holds its copy.
    if (!AskCurrencyConfirm(itemId, count, needCheckConfirm, *option, answered)) {
        StartBuyCharge(option->chargeId, std::move(callback), option, logData, checkMonth);
    }
}

// Returns true once the question has been handed to the game, and from then on `answered` alone
// carries the purchase forward. Items other than coins and diamonds skip the question.
bool LPayment::AskCurrencyConfirm(int itemId, int count, bool needCheckConfirm, const LPayItem& option,
                                  ChoiceCallback answered) {
    const bool isCurrency = itemId == Constants::DIAMOND || itemId == Constants::COIN;
    if (!keepSpecialFunc || !needCheckConfirm || !isCurrency || paySDK->IsSpecialUser() ||
        !LBaseData::isNeedCurrencyConfirm) {
        return false;
    }
    LTarvel::Instance()->Game().OnConfirmBuyCurrenty(itemId, count, option.chargeId, option.priceInRMB,
                                                     std::move(answered));
    return true;
}

void LPayment::StartBuyCharge(int chargeId, PayCallback callback, const LPayItem* payItem, const Reason& logData,
                              bool checkMonth) {
    BeforeCharge(logData);
    // Begin has already answered the callback if it refuses. From here on the option lives in
    // `current`, so `payItem` may go away.
    if (!Begin({std::move(callback), payItem ? std::optional(*payItem) : std::nullopt, logData})) {
        return;
    }
    const std::optional<LChargeItem> config = FindCharge(chargeId);
    // The card's own charges are excluded, or buying the card would lead to an offer of the card.
    // While the offer is open the purchase stays claimed, but awaits is Nothing, so a payment
    // answer that arrives is ignored.
    if (config && checkMonth && OffersMonthGift() && !config->skipMonth &&
        !LMonthGiftManager::IsMonthGiftCharge(chargeId) && IsNeedShowMonthGiftUI(config->money)) {
        ShowMonthGiftUI(*config, logData ? logData->pageName : -1);
        return;
    }
    if (UsesSpecialFunc() && mPayListener) {
        if (config && IsNeedShowChargeGiftUI(config->isGift) && ShowChargeGiftUI(*config)) {
            return;
        }
        // Await raises step whenever the purchase moves on, so a changed value shows that the
        // listener has already charged or finished it. Charging again below would then start a
        // second payment.
        const int stepBefore = step;
        TellListener(chargeId);
        if (step != stepBefore) {
            return;  // it has answered at once
        }
    }
    Charge(chargeId);
}

void LPayment::StartLargePayment(int chargeId, PayCallback onPayResult, const Reason& logData,
                                 const std::string& channel) {
    // No option is stored with this purchase, so Grant has nothing to give and the callback has to
    // act on the payment itself.
    if (Begin({std::move(onPayResult), std::nullopt, logData})) {
        Await(Awaits::AnyAnswer);
        paySDK->StartLargePayment(chargeId, channel);
    }
}

// Claims the runner for one purchase. A refused one is answered at once and leaves `current`
// untouched, because the running charge still needs it. Missing log data is reported but does not
// stop the purchase.
bool LPayment::Begin(Purchase purchase) {
    if (isPaying) {
        AnswerUncharged(purchase.callback,
                        {PayResultCode::计费中,
                         fmt::format("当前有其他计费点正在调用中，调用的计费点为：{}", paySDK->curChargeId)});
        return false;
    }
    if (LogData::IsNullOrEmpty(purchase.logData)) {
        ReportMissingRecord();
    }
    isPaying = true;
    current = std::move(purchase);
    // Ends the wait for a late success of the previous purchase, which would otherwise be granted
    // and answered as this one.
    Await(Awaits::Nothing);
    return true;
}

void LPayment::Await(Awaits answers) {
    awaits = answers;
    ++step;
}

void LPayment::Charge(int chargeId) {
    // Set before the SDK is called, since an answer given during that call would otherwise be
    // ignored.
    Await(Awaits::AnyAnswer);
    paySDK->startPayment(chargeId);
}

void LPayment::OnPayHandleResult(int resultCode) {
    const bool isPaid = resultCode == LPaymentResultCode::PAYMENT_SUCCESS;
    // Keeps a repeated answer from being counted twice. After a failure a success is still
    // accepted, but a second failure is not; after a success everything is ignored until the next
    // charge.
    if (awaits == Awaits::AnyAnswer || (awaits == Awaits::LateSuccess && isPaid)) {
        Complete(resultCode);
    } else {
        Log::Warning("the payment answer {} is ignored: no charge waits for it", resultCode);
    }
}

void LPayment::Complete(int resultCode) {
    // Copies, because the callback may start the next purchase.
    const Purchase purchase = current;
    // Read before the callback runs, because a purchase started there can change the SDK's current
    // charge.
    const int chargeId = paySDK->curChargeId;
    const bool isPaid = resultCode == LPaymentResultCode::PAYMENT_SUCCESS;
    // The first failure leads to LateSuccess, anything else to Nothing. It is set this early
    // because the callback may begin a purchase with its own state, which a later change here
    // would overwrite.
    Await(awaits == Awaits::AnyAnswer && !isPaid ? Awaits::LateSuccess : Awaits::Nothing);

    TellTrigger(false, chargeId);
    const std::optional<LChargeItem> config = FindCharge(chargeId);
    // A charge without configuration counts as 0: the totals stay the same, but the success count
    // still rises and the reward is still granted.
    const float money = config ? config->money : 0;
    Debug(fmt::format("OnPayHandleResult___{}__{}_{}", resultCode, chargeId, money));
    if (isPaid) {
        SetTotalPay(TotalPay() + money);
        SetTodayPay(TodayPay() + money);
        SetPaySuccessTimes(chargeId);
        Grant(purchase);
    }
    // Cleared before the answer, so that the callback can start the next purchase without being
    // told that one is running. The totals and the reward are already in place by then.
    isPaying = false;
    Answer(purchase, isPaid, chargeId);
    onPayEvent.Tell(isPaid, chargeId, money, purchase.logData);

    // The small gift is offered when the operator's cancel code arrives for a charge of at least
    // 1; a charge without configuration has money 0 and does not qualify.
    if (mPayListener && resultCode == LPaymentResultCode::PAYMENT_OPERATORE_CANCEL &&
        money >= kLeastMoneyForSmallGift && paySDK->NeedShowSmallGiftPush()) {
        mPayListener->ShowLittleChargeGift();
    }
}

void LPayment::Grant(const Purchase& purchase) const {
    // A malformed reward throws. It is logged here so that Complete still goes on to clear
    // isPaying and to answer.
    try {
        if (purchase.payItem) {
            GrantOption(*purchase.payItem);
        }
    } catch (const std::exception& error) {
        LLog::e(error);
    }
}

void LPayment::Answer(const Purchase& purchase, bool isPaid, int chargeId) {
    if (purchase.callback) {
        // The numbers are the charge id and PayType::计费点, also after a failure. LPayLogicManager
        // relies on the first one to name the charge in its own answer.
        Safely(
            [&] { purchase.callback(ResultOfCharge(isPaid, chargeId), chargeId, static_cast<int>(PayType::计费点)); });
    }
}

void LPayment::AnswerNoPrice(const PayCallback& callback, int itemId, int count, DealPayReason reason) {
    AnswerNoPrice(callback, NameOf(itemId), count, reason);
}

void LPayment::AnswerNoPrice(const PayCallback& callback, const std::string& itemName, int count,
                             DealPayReason reason) {
    AnswerUncharged(callback, {PayResultCode::配置未找到, NoPriceMessage(itemName, count, reason)});
}

const LPayItem* LPayment::FindOption(int itemId, int count, DealPayReason reason) const {
    return LPaymentConfigManager::GetPayConfigItem(itemId, count, reason, false);
}

// Returns a copy, so that the caller does not hold a pointer into the configuration while
// callbacks run.
std::optional<LChargeItem> LPayment::FindCharge(int chargeId) const {
    const LChargeItem* config = LPaymentConfigManager::GetCharge(chargeId);
    return config ? std::optional(*config) : std::nullopt;
}

void LPayment::Debug(const std::string& line) const {
    LLog::d(line);
}

void LPayment::ReportMissingRecord() const {
    LLog::w("当前次调用计费没有传递日志数据不规范，请检查输出LOG！！！");
}

bool LPayment::IsForceValidateChannel() const {
    return LTarvel::IsForceValidateUIChannel();
}

std::string LPayment::ItemName(int itemId) const {
    return NameOf(itemId);
}

Ref<LJavaInterface> LPayment::Receiver() const {
    return LJavaInterface::self;
}

void LPayment::AnswerDeclined(const PayCallback& callback, int chargeId) {
    // A declined question reads like a failed charge, but both numbers are -1 because no charge
    // was started.
    AnswerUncharged(callback, ResultOfCharge(false, chargeId));
}

bool LPayment::HasLargeCharge() const {
    return paySDK->HasLargeCharge();
}

void LPayment::doCheck() {
    paySDK->doCheck();
}

float LPayment::TotalPay() {
    return LPlayerUtils::GetFloat(kTotalPayKey);
}

void LPayment::SetTotalPay(float money) {
    LPlayerUtils::Save(kTotalPayKey, money);
}

float LPayment::TodayPay() {
    return LPlayerUtils::GetFloat(TodayPayKey());
}

void LPayment::SetTodayPay(float money) {
    LPlayerUtils::Save(TodayPayKey(), money);
}

int LPayment::GetPaySuccessTimes(int chargeId) {
    return LPlayerUtils::GetInt(SuccessTimesKey(chargeId));
}

void LPayment::SetPaySuccessTimes(int chargeId) {
    // Reads and rewrites the stored count, so it must run once for each paid answer; Complete does
    // so after OnPayHandleResult has filtered repeats.
    LPlayerUtils::Save(SuccessTimesKey(chargeId), GetPaySuccessTimes(chargeId) + 1);
}

void LPayment::PrintOnTest(std::string_view message) {
    // Outside the editor and the test channels the message is dropped.
    if (Branch::IsEditor() || LChannelID::IsTestChannel()) {
        Log::Error("{}", message);
    }
}
