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

REGISTER(LPaymentSDK, Component,
         FIELDS(mIsCTCardPC, mIsCMUserPC, mIsCUCardPC, mIsSpecialUserPC, mNeedShowSmallGiftPushPC, useTestPayConfirmPC,
                mIsMonthlyStatusPC),
         STATE(curChargeId));

namespace {

JavaObject FindPaymentClass() {
    return Branch::IsDevice() ? Java::FindClass(JavaNames::kPayment) : JavaObject();
}

/// The fallback serves when there is no class, when the call throws and when it answers with another type.
template <class Result, class... Arguments>
Result Ask(const JavaObject& javaClass, const std::string& method, Result fallback, const Arguments&... arguments) {
    try {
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
    const bool isThatCard = Ask(javaClass, method, false);
    LLog::d(fmt::format("当前使用的{}{}", isThatCard ? "是" : "不是", cardName));
    return isThatCard;
}

void AnswerCharge(int resultCode) {
    LJavaInterface::self->handleResult(std::to_string(resultCode));
}

}  // namespace

void LPaymentSDK::initPaymentSDK() {
    mJavaClass = FindPaymentClass();
    Tell(mJavaClass, "onCreate", {Java::Activity()});
}

void LPaymentSDK::InitOperator() {
    Tell(mJavaClass, "initOperator", {Java::Activity()});
}

void LPaymentSDK::SetMobileNet(bool isOpen) {
    Tell(mJavaClass, "setMobileNet", {Java::Activity(), isOpen});
}

void LPaymentSDK::exitGame() {
    mJavaClass = FindPaymentClass();
    if (!Tell(mJavaClass, "exitGame", {Java::Activity()})) {
        Application::Quit();
    }
}

void LPaymentSDK::startPayment(int chargeId) {
    Charge(chargeId, {chargeId});
}

void LPaymentSDK::StartLargePayment(int chargeId, const std::string& channel) {
    Charge(chargeId, {chargeId, channel});
}

void LPaymentSDK::Charge(int chargeId, std::vector<JavaValue> arguments) {
    LPayment::onPayTriggerEvent.Tell(true, chargeId);
    curChargeId = chargeId;
    if (!Branch::IsEditor()) {
        // Nobody else would answer, and the runner would stay busy for good.
        if (!Tell(mJavaClass, "doCharge", std::move(arguments))) {
            AnswerCharge(LPaymentResultCode::PAYMENT_FAILED);
        }
    } else if (useTestPayConfirmPC) {
        LTestPayConfirm::Show(fmt::format("是否确认购买计费点:{}", chargeId), [](bool isConfirmed) {
            AnswerCharge(isConfirmed ? LPaymentResultCode::PAYMENT_SUCCESS
                                     : LPaymentResultCode::PAYMENT_OPERATORE_CANCEL);
        });
    } else {
        LJavaInterface::self->testSuccess(chargeId);
    }
}

bool LPaymentSDK::HasLargeCharge() const {
    return Contains(Ask<std::string>(mJavaClass, "getPayType", ""), "CHANNEL");
}

void LPaymentSDK::doCheck() {
    Tell(mJavaClass, "checkOrderid");
}

bool LPaymentSDK::HaveMoreGame() const {
    return Ask(mJavaClass, "haveMoreGame", false);
}

void LPaymentSDK::StartMoreGame() {
    Tell(FindPaymentClass(), "startMoreGame", {Java::Activity()});
}

bool LPaymentSDK::IsOpenMusic() const {
    return Ask(mJavaClass, "isMusicon", true);
}

std::string LPaymentSDK::GetAbout() const {
    return Branch::IsDevice() ? Ask<std::string>(mJavaClass, "getaboutstr", "") : "这里是关于信息文本";
}

std::string LPaymentSDK::GetHelp() const {
    return Branch::IsDevice() ? Ask<std::string>(mJavaClass, "gethelpstr", "") : "这里是帮助信息文本";
}

bool LPaymentSDK::IsCTCard() const {
    return Branch::IsDevice() ? AskSimCard(mJavaClass, "isCT", "电信卡") : mIsCTCardPC;
}

bool LPaymentSDK::IsCMCard() const {
    return Branch::IsDevice() ? AskSimCard(mJavaClass, "isCMuser", "移动卡") : mIsCMUserPC;
}

bool LPaymentSDK::IsCUCard() {
    return Branch::IsDevice() ? GetPhoneCardSymbol() == "CU" : mIsCUCardPC;
}

std::string LPaymentSDK::GetPhoneCardSymbol() {
    if (!phoneCardSymbl && mJavaClass) {
        phoneCardSymbl = Ask<std::string>(mJavaClass, "getPcardType", "", Java::Activity());
    }
    return phoneCardSymbl.value_or("");
}

bool LPaymentSDK::MonthlyStatus() const {
    return Branch::IsDevice() ? Ask(mJavaClass, "getMonthlyStatus", false) : mIsMonthlyStatusPC;
}

std::string LPaymentSDK::BwcCode() {
    if (!_bwcCode && mJavaClass) {
        _bwcCode = Ask<std::string>(mJavaClass, "getBwcCode", "0");
    }
    return _bwcCode.value_or("0");
}

bool LPaymentSDK::IsSpecialUser() {
    if (!LPayment::keepSpecialFunc || !LBaseData::GetServerParamB("SpecialControl", true)) {
        return false;
    }
    return Branch::IsDevice() ? Trim(BwcCode()) == "1" : mIsSpecialUserPC;
}

bool LPaymentSDK::NeedShowSmallGiftPush() const {
    return LPayment::keepSpecialFunc && LBaseData::GetServerParamB("issamllpaypush", false) &&
           LPayment::TotalPay() <= 0 && (Branch::IsDevice() || mNeedShowSmallGiftPushPC);
}
