/*
 * Posts requests from the editor to the test API and hands the body of the reply to the callback.
 * A component registers itself when it is created in the editor, and Instance then finds it. The
 * request routine builds the form from the identity, the fixed fields and the caller's fields; the
 * derived class replaces only the identity and the host.
 */
#include "services/rank/LServerTest.h"

#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "engine/reflect/Register.h"
#include "services/bridge/Branch.h"
#include "services/bridge/PublisherSettings.h"
#include "services/channels/LChannelID.h"
#include "services/sdk/LTarvel.h"

REGISTER(LServerTest, Component, FIELDS(version), STATE(self));
REGISTER(qix::ServerTest, LServerTest, FIELDS(appId, channelId, uid), STATE(self));

namespace {

constexpr int kUnlock = 1;

/// The test API's address of a relative path; empty while the host is not set, so that nothing is sent.
std::string TestApiUrl(const std::string& host, const std::string& url) {
    return host.empty() ? "" : "http://" + host + "/" + url;
}

// May return none, so callers have to test the result; outside the editor that happens without a
// log line.
template <class T>
Ref<T> Registered(const Ref<T>& self, const char* advice) {
    if (!self && Branch::IsEditor()) {
        Log::Error("{}", advice);
    }
    return self;
}

}  // namespace

Ref<LServerTest> LServerTest::Instance() {
    return Registered(self, "你可以在场景中挂载LServerTest脚本，用来在PC上测试服务器的一些访问请求,手机无效");
}

// The arguments are taken by value because the routine runs after this call has returned, when
// references to the caller's objects could be dangling.
Routine LServerTest::getFromServer(std::string url, Fields datas, TextCallback callback) {
    // Without a callback nothing is sent, even in the editor.
    if (!Branch::IsEditor() || !callback) {
        co_return;
    }
    WebForm form;
    AddIdentity(form);
    form.Add("version", version);
    form.Add("unlock", kUnlock);
    for (auto& [name, value] : datas) {
        form.Add(std::move(name), std::move(value));
    }
    // The transfer's outcome is not tested: a failed one hands on whatever body there is.
    WebRequest request(Address(url), form);
    co_await request.Send();
    callback(request.Text());
}

void LServerTest::getFromServer_(const std::string& url, const Fields& datas, TextCallback callback) {
    Run(getFromServer(url, datas, std::move(callback)));
}

void LServerTest::OnCreate() {
    Owner().KeepAcrossScenes();
    // Only the editor registers the component, so on a phone Instance gives none.
    if (Branch::IsEditor()) {
        self = this;
    }
}

void LServerTest::AddIdentity(WebForm& form) const {
    const Ref<LTarvel> sdk = LTarvel::Instance();
    form.Add("channel_id", LChannelID::Current());
    // Without an SDK instance the request still goes out, with app 0 and an empty user.
    form.Add("app_id", sdk ? sdk->appId : 0);
    form.Add("guid", sdk ? sdk->UID() : "");
}

std::string LServerTest::Address(const std::string& url) const {
    return TestApiUrl(PublisherSettings::Current().testServer, url);
}

namespace qix {

Ref<ServerTest> ServerTest::Instance() {
    return Registered(self, "你可以在场景中挂载ServerTest脚本，用来在PC上测试服务器的一些访问请求,手机无效");
}

// The base version is not called: it would register this object as the LServerTest, and the base
// service would then post with this class's identity and host.
void ServerTest::OnCreate() {
    Owner().KeepAcrossScenes();
    if (Branch::IsEditor()) {
        self = this;
    }
}

void ServerTest::AddIdentity(WebForm& form) const {
    form.Add("channel_id", channelId);
    form.Add("app_id", appId);
    form.Add("guid", uid);
}

std::string ServerTest::Address(const std::string& url) const {
    return TestApiUrl(PublisherSettings::Current().secondTestServer, url);
}

}  // namespace qix
