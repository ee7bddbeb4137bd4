/*
 * Passes payment calls to a Java class on a device and answers from test switches or fixed values
 * elsewhere. initPaymentSDK has to run first, because most methods share the class it finds;
 * without it questions get their fallback and commands do nothing. Java errors are logged here and
 * do not reach callers. Charge sends a purchase out, and the outcomes decided on this side return
 * as result codes through LJavaInterface.
 */
#include "services/pay/LPaymentSDK.h"

#include "engine/core/Strings.h"
#include "engine/platform/Application.h"
#include "engine/reflect/Register.h"
#include "services/bridge/JavaClass.h"
#include "services/log/LLog.h"
#include "services/pay/LJavaInterface.h"
#include "services/pay/LPayment.h"
#include "services/pay/LTestPayConfirm.h"
#include "services/sdk/LBaseData.h"

REGISTER(PaymentSDK, Component, STATE(curChargeId));
REGISTER(LPaymentSDK, PaymentSDK,
         FIELDS(mIsCTCardPC, mIsCMUserPC, mIsCUCardPC, mIsSpecialUserPC, mNeedShowSmallGiftPushPC, useTestPayConfirmPC,
                mIsMonthlyStatusPC));

namespace {

JavaObject FindPaymentClass() {
    // Off a device the object is empty, which sends Ask to its fallback and makes Tell answer
    // false.
    return Branch::IsDevice() ? Java::FindClass(JavaNames::kPayment) : JavaObject();
}

/// The fallback serves when there is no class, when the call throws and when it answers with another type.
template <class Result, class... Arguments>
Result Ask(const JavaObject& javaClass, const std::string& method, Result fallback, const Arguments&... arguments) {
    try {
        // The result type follows the fallback unless it is named. Text questions name
        // std::string, since a bare "" would make it a character pointer.
        return javaClass ? javaClass.Call<Result>(method, arguments...) : fallback;
    } catch (const JavaError& error) {
        LLog::e(error);
        return fallback;
    }
}

/// Answers whether the call got through.
bool Tell(const JavaObject& javaClass, const std::string& method, std::vector<JavaValue> arguments = {}) {
    if (!javaClass) {
        return false;
    }
    try {
        javaClass.Invoke(method, std::move(arguments));
        return true;
    } catch (const JavaError& error) {
        LLog::e(error);
        return false;
    }
}

bool AskSimCard(const JavaObject& javaClass, const std::string& method, std::string_view cardName) {
    // A call that fails counts as "not that card".
    const bool isThatCard = Ask(javaClass, method, false);
    LLog::d(fmt::format("当前使用的{}{}", isThatCard ? "是" : "不是", cardName));
    return isThatCard;
}

}  // namespace

void PaymentSDK::initPaymentSDK() {
    mJavaClass = FindPaymentClass();
    Tell(mJavaClass, "onCreate", {Java::Activity()});
}

void PaymentSDK::InitOperator() {
    Tell(mJavaClass, "initOperator", {Java::Activity()});
}

void PaymentSDK::SetMobileNet(bool isOpen) {
    Tell(mJavaClass, "setMobileNet", {Java::Activity(), isOpen});
}

void PaymentSDK::exitGame() {
    // Looked up again, so leaving works even if initPaymentSDK never ran. If Java cannot be told,
    // the application quits by itself.
    mJavaClass = FindPaymentClass();
    if (!Tell(mJavaClass, "exitGame", {Java::Activity()})) {
        Application::Quit();
    }
}

void PaymentSDK::startPayment(int chargeId) {
    // Both ways of paying end in the same Java method, doCharge; the large one only adds the
    // channel as a second argument.
    Charge(chargeId, {chargeId});
}

void PaymentSDK::StartLargePayment(int chargeId, const std::string& channel) {
    Charge(chargeId, {chargeId, channel});
}

void PaymentSDK::Charge(int chargeId, std::vector<JavaValue> arguments) {
    TellTrigger(true, chargeId);
    // Set before anything is sent, because an answer can arrive within this very call and its
    // handling may read the id.
    curChargeId = chargeId;
    if (!Branch::IsEditor()) {
        // Nobody else would answer, and the runner would stay busy for good.
        if (!Tell(mJavaClass, "doCharge", std::move(arguments))) {
            AnswerCharge(LPaymentResultCode::PAYMENT_FAILED);
        }
    } else if (TestSwitches().testPayConfirm) {
        // Declining is answered with the cancel code, so the editor can play through that outcome
        // as well as success.
        LTestPayConfirm::Show(fmt::format("是否确认购买计费点:{}", chargeId), Guarded([this](bool isConfirmed) {
                                  AnswerCharge(isConfirmed ? LPaymentResultCode::PAYMENT_SUCCESS
                                                           : LPaymentResultCode::PAYMENT_OPERATORE_CANCEL);
                              }));
    } else if (const Ref<LJavaInterface> receiver = Receiver()) {
        receiver->testSuccess(chargeId);
    }
}

void PaymentSDK::AnswerCharge(int resultCode) const {
    // The code travels as text, as handleResult takes it. Without a receiver it is dropped.
    if (const Ref<LJavaInterface> receiver = Receiver()) {
        receiver->handleResult(std::to_string(resultCode));
    }
}

bool PaymentSDK::ServerSwitch(const std::string& key, bool defaultVal) const {
    return LBaseData::GetServerParamB(key, defaultVal);
}

bool PaymentSDK::KeepsSpecialFunc() const {
    return LPayment::keepSpecialFunc;
}

void PaymentSDK::TellTrigger(bool isStarting, int chargeId) const {
    LPayment::onPayTriggerEvent.Tell(isStarting, chargeId);
}

Ref<LJavaInterface> PaymentSDK::Receiver() const {
    return LJavaInterface::self;
}

bool PaymentSDK::HasLargeCharge() const {
    // Without a class, or after a failed call, the text is empty and the answer is no.
    return Contains(Ask<std::string>(mJavaClass, "getPayType", ""), "CHANNEL");
}

void PaymentSDK::doCheck() {
    Tell(mJavaClass, "checkOrderid");
}

bool PaymentSDK::HaveMoreGame() const {
    return Ask(mJavaClass, "haveMoreGame", false);
}

void PaymentSDK::StartMoreGame() {
    // Finds the class anew instead of using the shared one, so it does not depend on
    // initPaymentSDK.
    Tell(FindPaymentClass(), "startMoreGame", {Java::Activity()});
}

bool PaymentSDK::IsOpenMusic() const {
    // Music counts as on unless Java says otherwise.
    return Ask(mJavaClass, "isMusicon", true);
}

std::string PaymentSDK::GetAbout() const {
    return Branch::IsDevice() ? Ask<std::string>(mJavaClass, "getaboutstr", "") : "这里是关于信息文本";
}

std::string PaymentSDK::GetHelp() const {
    return Branch::IsDevice() ? Ask<std::string>(mJavaClass, "gethelpstr", "") : "这里是帮助信息文本";
}

bool PaymentSDK::IsCTCard() const {
    return Branch::IsDevice() ? AskSimCard(mJavaClass, "isCT", "电信卡") : TestSwitches().ctCard;
}

bool PaymentSDK::IsCMCard() const {
    return Branch::IsDevice() ? AskSimCard(mJavaClass, "isCMuser", "移动卡") : TestSwitches().cmUser;
}

bool PaymentSDK::IsCUCard() {
    return Branch::IsDevice() ? GetPhoneCardSymbol() == "CU" : TestSwitches().cuCard;
}

std::string PaymentSDK::GetPhoneCardSymbol() {
    // Java is asked once and the answer kept, even the empty one after a failed call. While there
    // is no class nothing is kept, so asking before initPaymentSDK does not fix the answer.
    if (!phoneCardSymbl && mJavaClass) {
        phoneCardSymbl = Ask<std::string>(mJavaClass, "getPcardType", "", Java::Activity());
    }
    return phoneCardSymbl.value_or("");
}

bool PaymentSDK::MonthlyStatus() const {
    return Branch::IsDevice() ? Ask(mJavaClass, "getMonthlyStatus", false) : TestSwitches().monthlyStatus;
}

std::string PaymentSDK::BwcCode() {
    // Kept like the card symbol: a failed call stores "0", and IsSpecialUser then answers no on a
    // device for as long as this object lives.
    if (!_bwcCode && mJavaClass) {
        _bwcCode = Ask<std::string>(mJavaClass, "getBwcCode", "0");
    }
    return _bwcCode.value_or("0");
}

bool PaymentSDK::IsSpecialUser() {
    // Either switch turns special users off before Java is asked. The server's switch counts as on
    // when it is not set.
    if (!KeepsSpecialFunc() || !ServerSwitch("SpecialControl", true)) {
        return false;
    }
    // Trimmed first, so "1" with blanks around it still matches.
    return Branch::IsDevice() ? Trim(BwcCode()) == "1" : TestSwitches().specialUser;
}

bool PaymentSDK::NeedShowSmallGiftPush() const {
    // Unlike SpecialControl, this server switch is off by default. Any stored payment ends the
    // push, and off a device the test switch must be on too.
    return KeepsSpecialFunc() && ServerSwitch("issamllpaypush", false) && LPayment::TotalPay() <= 0 &&
           (Branch::IsDevice() || TestSwitches().smallGiftPush);
}
