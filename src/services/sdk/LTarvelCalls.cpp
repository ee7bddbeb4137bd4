#include "engine/core/Strings.h"
#include "engine/platform/DateTime.h"
#include "services/bridge/ServerAnswer.h"
#include "services/log/LLog.h"
#include "services/sdk/LTarvel.h"
#include "services/sdk/SdkAnswers.h"

namespace {

constexpr const char* kPriceHandler = "OnGotTotelPriceFromServer";
constexpr int kRestartDelayMilliseconds = 1000;

}  // namespace

void LTarvel::initLogFlag(TextCallback callback) {
    const std::string handler = "onGotInitLog";
    slots.Keep(handler, std::move(callback));
    if (Branch::IsEditor()) {
        Pass(handler, R"({"status":1,"data":[1,1,1,1,1,1,1]})");
    }
}

void LTarvel::recordErrorLog(const std::string& msg) const {
    mJavaClass.Call("recordErrorLog", msg);
}

void LTarvel::addMemWatcher() const {
    mJavaClass.Call("addMemListener");
}

void LTarvel::CallCommonMethod(const std::string& methodKey, const Fields& param, TextCallback callback) {
    callbacks[methodKey] = std::move(callback);
    const std::string text = param.empty() ? "" : Json::MakeObject({param.begin(), param.end()}).Dump();
    if (Branch::IsEditor()) {
        LLog::d(fmt::format("调用SDK方法 :{}({})", methodKey, text));
    }
    mJavaClass.Call("commonMethodT", methodKey, text, std::string("CallCommonMethodCallback"));
}

void LTarvel::CallCommonMethodCallback(const std::string& param) {
    SdkAnswers::PassByMethodName(param, callbacks);
}

void LTarvel::GetTotelPriceFromServer(const DateTime& start, const DateTime& end, TextCallback callback) {
    constexpr const char* kDay = "yyyyMMdd";
    if (Branch::IsEditor()) {
        Tell(callback, "10");
    } else {
        Request("getTotelPriceT", kPriceHandler, std::move(callback), start.ToString(kDay), end.ToString(kDay));
    }
}

void LTarvel::OnGotTotelPriceFromServer(const std::string& data) {
    Log::Error("OnGotTotelPriceFromServer:{}", data);
    const std::string result = SdkAnswers::TotalPriceOf(data);
    Log::Error("OnGotTotelPriceFromServer result:{}", result);
    Pass(kPriceHandler, result);
}

bool LTarvel::IsPackageInstalled(const std::string& pkgName) const {
    return mJavaClass.Ask<bool>("isInstall", pkgName);
}

void LTarvel::OpenApp(const std::string& pkgName) const {
    mJavaClass.Call("goToMarket", pkgName);
}

void LTarvel::GetClipboardContent(TextCallback callback) {
    Request("getClipboardStr", "OnGotClipboardResult", std::move(callback));
}

std::string LTarvel::DesEncrypt(const std::string& text) const {
    return mJavaClass.Ask<std::string>("getEncryptionData", text);
}

bool LTarvel::hasSDKPromotionData() const {
    return Branch::IsEditor() || mJavaClass.Ask<bool>("hasSpreadData");
}

void LTarvel::showSDKPromotionDialog(BoolCallback callback) const {
    if (!mJavaClass) {
        Tell(callback, false);
        return;
    }
    const auto onAnswer = [callback](const std::string& answer) { Tell(callback, ParseInt(answer) == 1); };
    mJavaClass.Call("showSpreadDialog", LSDK_StringCallback::NameFor("showSpreadDialog", onAnswer));
}

void LTarvel::jumpOPPOGameCenter(BoolCallback callback) const {
    if (NeedsPhone("jumpOPPOGameCenter") || !mJavaClass) {
        return;
    }
    const auto onAnswer = [callback](const std::string& answer) { Tell(callback, answer == "1"); };
    mJavaClass.Call("jumpOPPOGameCenter", LSDK_StringCallback::NameFor("jumpOPPOGameCenter_", onAnswer));
}

void LTarvel::RestartGame() const {
    if (!NeedsPhone("RestartGame")) {
        mJavaClass.Call("doRestart", kRestartDelayMilliseconds);
    }
}

void LTarvel::GetGameParam(const std::string& json) const {
    mJavaClass.Call("getGameParam", json);
}

std::string LTarvel::getBasicWebParams() const {
    return mJavaClass.Ask<std::string>("getBasicWebParams");
}
