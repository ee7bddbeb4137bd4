/*
 * Handles login, account changes and the check of the monthly card. Login answers return through a
 * callback object whose name is passed to Java, while the card check and account changes arrive at
 * handlers registered by name. A successful doInit also raises the init listeners again, so
 * logging in affects more than its caller.
 */
#include "engine/core/Strings.h"
#include "services/bridge/ServerAnswer.h"
#include "services/log/LLog.h"
#include "services/rank/LServerTest.h"
#include "services/sdk/LTarvel.h"

namespace {

constexpr const char* kLoggedIn = "1";
constexpr int kCardEnded = 2;

}  // namespace

std::string LTarvel::UID() const {
    // The editor uses the configured test id; elsewhere without a Java class a fixed placeholder
    // is given.
    if (Branch::IsEditor()) {
        return testUidOnPC;
    }
    return mJavaClass ? mJavaClass.Ask<std::string>("getUid") : "******";
}

void LTarvel::UpdateNickNameOnPC(const std::string& nickName, const std::string& phoneNum) {
    if (const Ref<LServerTest> server = LServerTest::Instance()) {
        server->getFromServer_("user/updateUser", {{"nickname", nickName}, {"phone", phoneNum}},
                               Guarded([this](const std::string& res) { IsNameOK(res); }));
    } else {
        // With no test server there is nobody to refuse the name, so the change is reported as
        // successful.
        Tell(nicknameCallback, true, "");
    }
}

SDKAccount LTarvel::getAccount() const {
    return NeedsPhone("getAccount") ? SDKAccount() : SDKAccount::Parse(mJavaClass.Ask<std::string>("getAccount"));
}

void LTarvel::doInit(bool isGuestLogin, AccountCallback callback) {
    if (!mJavaClass) {
        return;
    }
    const auto onAnswer = Guarded([this, callback](const std::string& answer) {
        LLog::d("doInit Result >>> " + answer);
        // Only the exact text "1" counts as logged in; with another answer the caller gets no
        // account and OnInit is not raised.
        if (answer != kLoggedIn) {
            Tell(callback, std::nullopt);
            return;
        }
        if (callback) {
            callback(getAccount());
        }
        // Raised after the callback, so the caller has handled the account before the init
        // handlers run again.
        OnInit.Raise();
    });
    mJavaClass.Call("doInit", isGuestLogin ? 1 : 0, LSDK_StringCallback::NameFor("SDK_doInit___", onAnswer));
}

void LTarvel::showLoginUI(AccountCallback loginResult) {
    // In both cases loginResult is not called, so a caller must not wait for it.
    if (NeedsPhone("showLoginUI") || !mJavaClass) {
        return;
    }
    const auto onAnswer = Guarded([this, loginResult](const std::string& answer) {
        Tell(loginResult, answer == kLoggedIn ? std::optional(getAccount()) : std::nullopt);
    });
    mJavaClass.Call("loginUI", LSDK_StringCallback::NameFor("SDK_showLoginUI___", onAnswer));
}

void LTarvel::OnUIDChanged(const std::string& data) {
    if (OnAccountChangedListener.IsEmpty()) {
        return;
    }
    // Both accounts come in one message, each as a text that is parsed on its own.
    const ServerAnswer change(data);
    const SDKAccount oldAccount = SDKAccount::Parse(change.Text("old"));
    OnAccountChangedListener.Raise(oldAccount, SDKAccount::Parse(change.Text("new")));
}

void LTarvel::LeShiLoginStatus(const std::string& status) {
    // Text that is not a number compares unequal to 1 and so reports a failed login.
    OnChannelLoginListener.Raise(ParseInt(status) == 1);
}

void LTarvel::ValidateVIPStatus(StatusCallback callback) {
    vipStatusCallback = std::move(callback);
    Log::Info("本地获取当前是VIP状态，前往服务器验证");
    // Without a connection or a Java class the handler is run directly, so both ways end in the
    // same status check.
    if (IsHaveInternet() && mJavaClass) {
        mJavaClass.Call("getMonthpaycodeT", std::string("OnGotValidateVIPStatusData"));
    } else {
        OnGotValidateVIPStatusData("");
    }
}

void LTarvel::OnGotValidateVIPStatusData(const std::string& data) {
    Log::Info("OnGotValidateVIPStatusData:{}", data);
    const ServerAnswer answer(data);
    if (answer.Has("status")) {
        // Status 2 gives false and status 1 gives true. The raw answer goes along for callers that
        // need more than the flag.
        Tell(vipStatusCallback, answer.Int("status") != kCardEnded, data);
    }
}
