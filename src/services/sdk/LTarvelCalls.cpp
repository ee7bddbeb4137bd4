/*
 * Passes small requests on to methods of the Java class. Plain values come back directly from Ask,
 * the clipboard text comes through a registered handler, and the two dialogs answer through
 * callback objects named to Java. Some methods first check for the editor or a missing Java class,
 * and the others call straight through.
 */
#include "engine/core/Strings.h"
#include "engine/platform/DateTime.h"
#include "services/bridge/ServerAnswer.h"
#include "services/log/LLog.h"
#include "services/sdk/LTarvel.h"
#include "services/sdk/SdkAnswers.h"

namespace {

constexpr int kRestartDelayMilliseconds = 1000;

}  // namespace

void LTarvel::recordErrorLog(const std::string& msg) const {
    mJavaClass.Call("recordErrorLog", msg);
}

void LTarvel::addMemWatcher() const {
    mJavaClass.Call("addMemListener");
}

bool LTarvel::IsPackageInstalled(const std::string& pkgName) const {
    return mJavaClass.Ask<bool>("isInstall", pkgName);
}

void LTarvel::OpenApp(const std::string& pkgName) const {
    // The Java method behind this is goToMarket, which gets only the package name.
    mJavaClass.Call("goToMarket", pkgName);
}

void LTarvel::GetClipboardContent(TextCallback callback) {
    Request("getClipboardStr", "OnGotClipboardResult", std::move(callback));
}

std::string LTarvel::DesEncrypt(const std::string& text) const {
    // The encryption happens on the Java side; neither the algorithm nor a key is chosen here.
    return mJavaClass.Ask<std::string>("getEncryptionData", text);
}

bool LTarvel::hasSDKPromotionData() const {
    // The editor answers true without asking Java.
    return Branch::IsEditor() || mJavaClass.Ask<bool>("hasSpreadData");
}

void LTarvel::showSDKPromotionDialog(BoolCallback callback) const {
    if (!mJavaClass) {
        // The caller gets false at once here, whereas jumpOPPOGameCenter returns without calling
        // back.
        Tell(callback, false);
        return;
    }
    // "1" gives true; another number, or text that is not a number, gives false.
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
        // Java gets the delay in milliseconds, so 1000 asks for a restart after one second.
        mJavaClass.Call("doRestart", kRestartDelayMilliseconds);
    }
}

void LTarvel::GetGameParam(const std::string& json) const {
    mJavaClass.Call("getGameParam", json);
}

std::string LTarvel::getBasicWebParams() const {
    return mJavaClass.Ask<std::string>("getBasicWebParams");
}
