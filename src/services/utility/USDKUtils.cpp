/*
 * Forwards static calls to the objects that do the work: UTarvel for the account, mail, pages and
 * logs, UPayment and its `paySDK` for purchases and operator questions, URank for best scores. The
 * objects are looked up on each call, so nothing here has to be set up first, and a missing one
 * leads to a fallback value, a failure answer or no action. Server parameters are the exception:
 * they are read from the static map in UServerData, and the typed getters all go through
 * GetServerParamS.
 */
#include "services/utility/USDKUtils.h"

#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "framework/utility/VeskoLog.h"
#include "framework/utility/panels/UPanelManager.h"
#include "services/bridge/Branch.h"
#include "services/log/LLogSender.h"
#include "services/push/UShowGiftsBoxManager.h"
#include "services/utility/UDataSupport.h"
#include "services/utility/UPayment.h"
#include "services/utility/UPaymentSDK.h"
#include "services/utility/URank.h"
#include "services/utility/UTarvel.h"

namespace {

/// The copy's log sender; null while the copy has not started.
LLogSender* Sender() {
    // Null also when UTarvel exists but has no sender yet. The raw pointer owns nothing and is
    // meant for immediate use.
    const Ref<UTarvel> tarvel = UTarvel::Instance();
    return tarvel ? tarvel->logSender.get() : nullptr;
}

}  // namespace

bool USDKUtils::UServerData::GetServerParamB(const std::string& key, bool defaultVal) {
    // Goes through the integer getter, so "2" is true while "0" and "-1" are false. A word such as
    // "true" is no number and gives the default.
    return GetServerParamI(key, defaultVal ? 1 : 0) > 0;
}

int USDKUtils::UServerData::GetServerParamI(const std::string& key, int defaultVal) {
    return ParseInt(GetServerParamS(key, "")).value_or(defaultVal);
}

float USDKUtils::UServerData::GetServerParamF(const std::string& key, float defaultVal) {
    return ParseFloat(GetServerParamS(key, "")).value_or(defaultVal);
}

std::string USDKUtils::UServerData::GetServerParamS(const std::string& key, const std::string& defaultVal) {
    // Uses find, since indexing the map would insert the missing key. A key that is present with
    // an empty value returns that empty value, not the default.
    const auto found = serverDynamicData.find(key);
    return found == serverDynamicData.end() ? defaultVal : found->second;
}

std::string USDKUtils::UChannelID::Current() {
    const Ref<UTarvel> tarvel = UTarvel::Instance();
    return tarvel ? tarvel->getChannelID() : "";
}

void USDKUtils::ULogSender::SendPageLog(bool isPage, const std::string& from, const std::string& to,
                                        const std::string& mark) {
    if (LLogSender* sender = Sender()) {
        sender->SendPageLog(isPage, from, to, mark);
    }
}

void USDKUtils::ULogSender::sendConsumeLog(int costCoinOrDiamondCount, int costItemId,
                                           const std::optional<LogData>& data) {
    if (LLogSender* sender = Sender()) {
        sender->sendConsumeLog(costCoinOrDiamondCount, costItemId, data);
    }
}

void USDKUtils::ULogSender::SendStartGameLog() {
    if (LLogSender* sender = Sender()) {
        sender->SendStartGameLog();
    }
}

void USDKUtils::ULogSender::SendGameOverLog(int code, int revieveCount, int distance, int score, int gameTimeSeconds,
                                            int coinCollection) {
    if (LLogSender* sender = Sender()) {
        sender->sendPlayLog(code, revieveCount, distance, score, gameTimeSeconds, coinCollection);
    }
}

void USDKUtils::LogOnTestChannel(const std::string& message) {
    if (!Branch::IsEditor()) {
        VeskoLog::Log(message);
    }
}

void USDKUtils::ShowTipsOnTestChannel(const std::string& message) {
    if (!Branch::IsEditor() && UChannelID::IsTestChannel()) {
        UPanelManager::Instance()->ShowTips(message);
    }
}

bool USDKUtils::UCommon::CanShowLottery() {
    return UServerData::GetServerParamB("RandomControl", false);
}

// The rules run from strongest to weakest. With "ShowBtUI" at "0" on an ordinary channel, a gift
// still asks a special user to confirm but not anyone else, and a purchase that is no gift asks
// nobody.
bool USDKUtils::UCommon::UseValidateUI(bool isGift) {
    if (UChannelID::IsForceValidateUIChannel()) {
        return true;
    }
    if (isGift && IsSpecialUser()) {
        return true;
    }
    return UServerData::GetServerParamB("ShowBtUI", true);
}

namespace {

// Null both when there is no runner and when the runner has no payment SDK, so callers need a
// single check.
Ref<PaymentSDK> PaySDK() {
    const Ref<UPayment> payment = UPayment::Instance();
    return payment ? payment->paySDK : nullptr;
}

/// What the payment SDK answers, or the fallback without one.
template <class Result>
Result AskPaySDK(Result (PaymentSDK::*question)(), Result fallback) {
    // Result is deduced from the method and from the fallback, and the two must agree. That is why
    // the string questions pass std::string() and not a literal.
    const Ref<PaymentSDK> paySDK = PaySDK();
    return paySDK ? ((*paySDK).*question)() : fallback;
}

// A pointer to a const method has a type of its own, which the overload above does not accept.
template <class Result>
Result AskPaySDK(Result (PaymentSDK::*question)() const, Result fallback) {
    const Ref<PaymentSDK> paySDK = PaySDK();
    return paySDK ? ((*paySDK).*question)() : fallback;
}

void TellPaySDK(void (PaymentSDK::*order)()) {
    if (const Ref<PaymentSDK> paySDK = PaySDK()) {
        ((*paySDK).*order)();
    }
}

// Answers before the purchase call returns, so a caller must be ready for its callback to run
// inside that call. The two -1 values stand where ids would be, and an empty callback is skipped.
void AnswerNoRunner(const UPayCallback& callback) {
    if (callback) {
        callback({UPayResultCode::计费失败, "计费未初始化"}, -1, -1);
    }
}

}  // namespace

std::string USDKUtils::UUser::UID() {
    const Ref<UTarvel> tarvel = UTarvel::Instance();
    return tarvel ? tarvel->UID() : "";
}

std::string USDKUtils::UUser::NickName() {
    const Ref<UTarvel> tarvel = UTarvel::Instance();
    return tarvel ? tarvel->NickName() : "";
}

void USDKUtils::UUser::UpdateNickName(const std::string& nickName, const std::string& phoneNum,
                                      StatusCallback callback) {
    if (const Ref<UTarvel> tarvel = UTarvel::Instance()) {
        tarvel->UpdateNickName(nickName, phoneNum, std::move(callback));
    } else {
        // The callback is moved only in the other branch, so it is still intact here.
        Tell(callback, false, "");
    }
}

bool USDKUtils::UUser::IsNicknameMofifed() {
    return UTarvel::IsNicknameMofifed();
}

void USDKUtils::UMail::SetMailCountListener(std::function<void(int)> listener) {
    // Without a UTarvel the listener is dropped, not kept for later; the caller has to set it
    // again once there is one.
    if (const Ref<UTarvel> tarvel = UTarvel::Instance()) {
        tarvel->SetMailCountListener(std::move(listener));
    }
}

int USDKUtils::UMail::GetUnReadMailNum() {
    const Ref<UTarvel> tarvel = UTarvel::Instance();
    // The 0 given without a UTarvel looks the same as a mailbox with nothing unread.
    return tarvel ? tarvel->GetUnReadMailNum() : 0;
}

void USDKUtils::UMail::ShowMailDialog(const std::string& linkType) {
    if (const Ref<UTarvel> tarvel = UTarvel::Instance()) {
        tarvel->ShowMailDialog(linkType);
    }
}

void USDKUtils::UCommon::OpenKefu() {
    if (const Ref<UTarvel> tarvel = UTarvel::Instance()) {
        tarvel->OpenKefu();
    }
}

void USDKUtils::UCommon::GetAdPage() {
    if (const Ref<UTarvel> tarvel = UTarvel::Instance()) {
        tarvel->GetAdPage();
    }
}

void USDKUtils::UCommon::OpenWebPage(const std::string& data, const std::string& linkType) {
    if (const Ref<UTarvel> tarvel = UTarvel::Instance()) {
        tarvel->OpenWebPage(data, linkType);
    }
}

bool USDKUtils::UCommon::ShowActivityPage(bool autoAlertTip) {
    const Ref<UTarvel> tarvel = UTarvel::Instance();
    return tarvel && tarvel->ShowActivityPage(autoAlertTip);
}

void USDKUtils::UCommon::GetCDKeyData(const std::string& cdKey, StatusCallback callback) {
    if (const Ref<UTarvel> tarvel = UTarvel::Instance()) {
        tarvel->GetCDKeyData(cdKey, std::move(callback));
    } else {
        Tell(callback, false, "");
    }
}

float USDKUtils::UCommon::TotalPay() {
    // Asked of the class and not of an instance, so the total needs no runner, unlike IsCanPay.
    return UPayment::TotalPay();
}

float USDKUtils::UCommon::TodayPay() {
    return UPayment::TodayPay();
}

int USDKUtils::UCommon::HasGiftToShow(int pageId) {
    return UShowGiftsBoxManager::Instance().HasGiftToShow(pageId);
}

void USDKUtils::UCommon::TryShowPushGift(int pageId, std::function<void(int)> callback) {
    UShowGiftsBoxManager::Instance().TryShow(pageId, callback);
}

void USDKUtils::UCommon::InitOperator() {
    TellPaySDK(&PaymentSDK::InitOperator);
}

bool USDKUtils::UCommon::HaveMoreGame() {
    return AskPaySDK(&PaymentSDK::HaveMoreGame, false);
}

void USDKUtils::UCommon::StartMoreGame() {
    TellPaySDK(&PaymentSDK::StartMoreGame);
}

std::string USDKUtils::UCommon::GetAbout() {
    return AskPaySDK(&PaymentSDK::GetAbout, std::string());
}

std::string USDKUtils::UCommon::GetHelp() {
    return AskPaySDK(&PaymentSDK::GetHelp, std::string());
}

bool USDKUtils::UCommon::IsMusicOpen() {
    // The fallback is true here, unlike the other yes-or-no questions to the payment SDK: without
    // one, music counts as on.
    return AskPaySDK(&PaymentSDK::IsOpenMusic, true);
}

bool USDKUtils::UCommon::IsSpecialUser() {
    return AskPaySDK(&PaymentSDK::IsSpecialUser, false);
}

bool USDKUtils::UCommon::MonthlyStatus() {
    return AskPaySDK(&PaymentSDK::MonthlyStatus, false);
}

std::optional<DateTime> USDKUtils::UCommon::GetStartTime() {
    const Ref<UTarvel> tarvel = UTarvel::Instance();
    // A UTarvel may exist before it has finished starting, so its presence alone is not enough to
    // report `startTime`.
    return tarvel && UTarvel::isAlreadyInited ? std::optional(tarvel->startTime) : std::nullopt;
}

int USDKUtils::UCommon::GetGameLevel(bool isMaxLevel) {
    constexpr int kNotPlaying = -9999;
    // Tested first, so the highest level is available outside play too. Outside a level, true
    // gives MaxLevel() and false gives -9999, which cannot be mistaken for level 0.
    if (isMaxLevel) {
        return UInnerDataManager::MaxLevel();
    }
    return UInnerDataManager::IsGaming() ? UInnerDataManager::CurrentLevel() : kNotPlaying;
}

int USDKUtils::UListeners::AddOnInit(std::function<void()> handler) {
    // Add gets a copy, so the handler can still be called below. It stays registered after that
    // immediate call and would run again if OnInit were raised again. It must not be empty,
    // because calling an empty std::function throws.
    const int id = UTarvel::OnInit.Add(handler);
    if (UTarvel::isAlreadyInited) {
        handler();
    }
    return id;
}

bool USDKUtils::UPhoneCard::IsCTCard() {
    return AskPaySDK(&PaymentSDK::IsCTCard, false);
}

bool USDKUtils::UPhoneCard::IsCMCard() {
    return AskPaySDK(&PaymentSDK::IsCMCard, false);
}

bool USDKUtils::UPhoneCard::IsCUCard() {
    return AskPaySDK(&PaymentSDK::IsCUCard, false);
}

std::string USDKUtils::UPhoneCard::GetPhoneCardSymbol() {
    return AskPaySDK(&PaymentSDK::GetPhoneCardSymbol, std::string());
}

void USDKUtils::UPay::StartPayment(int itemId, int count, UDealPayReason reason, bool needCheckConfirm,
                                   UPayCallback callback, const std::optional<ULogData>& logData) {
    // Each purchase call takes the callback along one path only: moved to the runner, or answered
    // with a failure here.
    if (const Ref<UPayment> payment = UPayment::Instance()) {
        payment->StartPayment(itemId, count, reason, needCheckConfirm, std::move(callback), logData);
    } else {
        AnswerNoRunner(callback);
    }
}

void USDKUtils::UPay::StartBuyCharge(int chargeId, UPayCallback callback, const std::optional<ULogData>& logData) {
    if (const Ref<UPayment> payment = UPayment::Instance()) {
        // The null option marks a charge bought by its id alone, with no pay option behind it.
        payment->StartBuyCharge(chargeId, std::move(callback), nullptr, logData);
    } else {
        AnswerNoRunner(callback);
    }
}

bool USDKUtils::UPay::IsCanPay() {
    const Ref<UPayment> payment = UPayment::Instance();
    return payment && payment->IsCanPay();
}

int USDKUtils::UPay::GetPaySuccessTimes(int chargeId) {
    // Static like the totals, so the count can be read without a runner.
    return UPayment::GetPaySuccessTimes(chargeId);
}

// This group needs no check for UTarvel: URank is used through static calls, and URankSdk makes
// that check itself when a score is submitted or the ranking is fetched.
float USDKUtils::URankManager::MaxScore() {
    return URank::MaxScore();
}

float USDKUtils::URankManager::MaxDistance() {
    return URank::MaxDistance();
}

bool USDKUtils::URankManager::SaveDistance(int dis) {
    return URank::SaveDistance(dis);
}

void USDKUtils::URankManager::HandlePlayerScoreOnGameOver(int score) {
    URank::HandlePlayerScoreOnGameOver(score);
}

void USDKUtils::URankManager::GetGameRank(URank::DataCallback callBack) {
    URank::GetGameRank(std::move(callBack));
}
