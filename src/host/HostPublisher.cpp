// The publisher's own SDK: the account, the server's answers and the pages.

#include "engine/core/Strings.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/Files.h"
#include "engine/platform/Store.h"
#include "host/HostSheet.h"
#include "host/LocalHost.h"
#include "services/sdk/LTarvel.h"

namespace {

using JavaNames::kSdk;

constexpr const char* kChannelId = "9000000";  // belongs to no store and no operator
constexpr const char* kUid = "100000001";
constexpr const char* kNickname = "小小车长";
// Handlers send these two as they are; a reply with more to tell builds its own object around the
// same `status` member.
constexpr const char* kAccepted = R"({"status":1})";
constexpr const char* kRefused = R"({"status":0})";

/// The text argument by which a call says where its answer goes.
const std::string& LastText(const JavaCall& call) {
    return LocalHost::Argument<std::string>(call, -1);
}

// Here the last text of the call names the function to call, and the object is fixed.
// AnswerReceiver does the reverse: the last text names the object, and the function is "OnResult".
void ReplyToHandler(const JavaCall& call, const std::string& text) {
    LocalHost::Reply(call.method, LTarvel::kObjectName, LastText(call), text);
}

void AnswerHandler(LocalHost& host, const std::string& method, const std::string& text) {
    // The text is fixed at registration and copied into the handler, so each call gets the same
    // answer. An answer that must be worked out per call needs its own `host.On`.
    host.On(kSdk, method, [text](const JavaCall& call) { ReplyToHandler(call, text); });
}

void AnswerReceiver(LocalHost& host, const std::string& method, const std::string& text) {
    host.On(kSdk, method, [text](const JavaCall& call) {
        // A caller that leaves the receiver empty gets no reply.
        if (!LastText(call).empty()) {
            LocalHost::Reply(call.method, LastText(call), "OnResult", text);
        }
    });
}

void AnswerWithNotice(LocalHost& host, const std::string& className, const std::string& method,
                      const std::string& notice, const std::string& text) {
    // Copies all it uses, because the handler runs long after these reference parameters are gone.
    // The call's arguments are ignored: the notice name is fixed.
    host.On(className, method, [=](const JavaCall&) { LocalHost::Reply(method, LTarvel::kObjectName, notice, text); });
}

/// An object with the members of a setting laid over it.
Json WithSetting(Json usual, std::string_view key) {
    // A setting that is absent or no object leaves the usual values as they are.
    if (const Json chosen = LocalHost::Setting(key); chosen.IsObject()) {
        for (const auto& [name, value] : chosen.Members()) {
            // Members are laid over one by one: {"a":1,"b":2} under a setting of {"b":3,"c":4}
            // becomes a 1, b 3, c 4.
            usual.Set(name, value);
        }
    }
    return usual;
}

std::string PackageList() {
    const Json parameters = Json::MakeObject({{"GeneralControl", 1},
                                              {"bePopRole", 0},
                                              {"beRepairBtn", 1},
                                              {"beShowVipGet", 1},
                                              {"ShowBtUI", 0},
                                              {"IsShowCMMonthlyGift", 1},
                                              {"MonthGiftPriceUse", 0},
                                              {"monthGiftPriceRange", "10,20"},
                                              {"datetime", DateTime::Now().ToString("yyyy-MM-dd")}});
    // The setting is applied last, so it can override any of these parameters, the date too.
    return Json::MakeObject({{"status", 1}, {"param", WithSetting(parameters, "parameters")}}).Dump();
}

/// The code as it is listed that the player meant: case and the spaces round it do not count, as players type
/// "welcome" for WELCOME. Empty when no code fits.
std::string ListedCode(const Json& codes, std::string_view typed) {
    const std::string wanted = ToLower(Trim(typed));
    // Blank input stops here, before it could match a code listed under an empty name.
    if (wanted.empty()) {
        return "";
    }
    for (const auto& [name, rewards] : codes.Members()) {
        // The listed name is lowered but not trimmed, so a code listed with spaces round it
        // matches nothing.
        if (ToLower(name) == wanted) {
            // Returns the listed spelling, not the typed one, because Redeem uses it both to look
            // up the rewards and to mark the code as used.
            return name;
        }
    }
    return "";
}

/// Each code is good once in a saved game.
std::string Redeem(const std::string& typed) {
    // The "codes" setting can add codes, or give WELCOME other rewards under the same name.
    const Json codes = WithSetting(Json::MakeObject({{"WELCOME", Json::MakeArray({"1_2_500"})}}), "codes");
    const std::string code = ListedCode(codes, typed);
    // " welcome " and "Welcome" both lead to "host_redeemed_WELCOME", so another spelling does not
    // redeem the code again.
    const std::string usedKey = "host_redeemed_" + code;
    // A code that is unknown and one that is already used get the same refusal.
    if (code.empty() || Store::HasKey(usedKey)) {
        return kRefused;
    }
    // The mark lies in the store itself, so it lasts as long as the saved data does.
    Store::SetInt(usedKey, 1);
    return Json::MakeObject({{"status", 1}, {"data", codes[code]}}).Dump();
}

/// The SDK expects the store to be an XML file, so it gets a fresh export each time it asks for the path.
std::string ExportStore() {
    const std::string path = Files::DataFolder() + "/archive/settings.xml";
    // The file is a snapshot: later changes to the store reach it only with the next call. It has
    // to be written before the path goes back to the caller.
    Files::Write(path, Store::ExportXml());
    return path;
}

void AddAccount(LocalHost& host) {
    // The account object and the single getters below share their constants, so the SDK sees the
    // same player whichever way it asks.
    const Json account = Json::MakeObject({{"uid", kUid}, {"username", "local"}, {"nickname", kNickname}});
    host.Returns(kSdk, "getChannelId", std::string(kChannelId));
    host.Returns(kSdk, "getUid", std::string(kUid));
    host.Returns(kSdk, "getNickNameT", std::string(kNickname));
    host.Returns(kSdk, "getAccount", account.Dump());
    AnswerReceiver(host, "doInit", "1");
    AnswerReceiver(host, "loginUI", "1");
    AnswerHandler(host, "updateUserT", kAccepted);
    AnswerHandler(host, "getMonthpaycodeT", kAccepted);
}

void AddServer(LocalHost& host) {
    AnswerWithNotice(host, kSdk, "initAPIT", "onGotInitLog", R"({"status":1,"data":[1,1,1,1,1,1,1]})");
    // Built anew for each request, so the date in it is that of the call and not of the start.
    host.On(kSdk, "getPacksListT", [](const JavaCall& call) { ReplyToHandler(call, PackageList()); });
    // The first argument is the code as typed; the last text still names the function that takes
    // the answer.
    host.On(kSdk, "getCDKeyT",
            [](const JavaCall& call) { ReplyToHandler(call, Redeem(LocalHost::Argument<std::string>(call, 0))); });
    // `Serve` runs the function on each call, whereas `Returns` hands out a value fixed at
    // registration. The export needs the former.
    host.Serve(kSdk, "getGameArchivePath", [](const JavaCall&) { return ExportStore(); });
    host.On(kSdk, "commonMethodT", [](const JavaCall& call) {
        // Refuses, but sends the requested name back, so that the caller can tell which request
        // the answer belongs to.
        ReplyToHandler(call,
                       Json::MakeObject({{"status", 0}, {"name", LocalHost::Argument<std::string>(call, 0)}}).Dump());
    });
    // Online services with nothing behind them here. Each still gets a reply, so a caller that
    // waits for one can go on.
    for (const char* method : {"getActivityPageData",
                               "getAllMailListT",
                               "delMailT",
                               "getTotelPriceT",
                               "getAddRankT",
                               "addPvpScoreT",
                               "getPvpUserListT",
                               "getPvpRankT",
                               "getPvpUserDataT",
                               "save3V3ScoreT",
                               "get3V3RankT",
                               "get3V3RandomByRangeT",
                               "get3V3Top10T",
                               "getAllRanksT",
                               "setAllRanksT",
                               "checkHeartT",
                               "gameArchiveT",
                               "getgameArchiveT",
                               "getArchiveStatusT",
                               "uploadGameArchiveFileT",
                               "downloadGameArchiveFileT",
                               "notifyGameArchiveFileT"}) {
        AnswerHandler(host, method, kRefused);
    }
    AnswerHandler(host, "getClipboardStr", "");
    // These three pass a receiver object instead of a function name, so they cannot join the loop
    // above.
    AnswerReceiver(host, "resetgameArchiveT", kRefused);
    AnswerReceiver(host, "showSpreadDialog", "0");
    AnswerReceiver(host, "jumpOPPOGameCenter", "0");
    host.AddClass(JavaNames::kLog);
    host.AddClass(JavaNames::kPayment);
}

void AddPages(LocalHost& host) {
    constexpr std::pair<const char*, const char*> kPages[] = {
        {"jumpUserServerPage", "host/pages/agreement"},
        {"jumpUserprivacyPage", "host/pages/privacy"},
        {"showKefu", "host/pages/service"},
        {"getMailPage", "host/pages/mail"},
        {"showWebPage", "host/pages/online"},
        {"getRankPage", "host/pages/online"},
    };
    for (const auto& [method, page] : kPages) {
        // Copies the page pointer out of the local table, which is gone when the handler runs; the
        // literal it points to lives on. `host` is held by reference and must outlive its
        // handlers.
        host.On(kSdk, method, [&host, page = page](const JavaCall&) {
            // One sheet at a time: a request made while another is open is dropped, and the caller
            // gets no reply either way.
            if (host.ShowsSheets() && !HostSheet::IsOpen()) {
                HostSheet::Open(page, Json());
            }
        });
    }
}

void AddAppStores(LocalHost& host) {
    // Each of these logins reports through a notice name of its own, sent to the same object as
    // the SDK's answers.
    AnswerWithNotice(host, JavaNames::kQihoo, "isLandScapeLogin", "LoginQHSuccess", "");
    AnswerWithNotice(host, JavaNames::kAnZhi, "login", "LoginAZSuccess", "");
    AnswerWithNotice(host, JavaNames::kLeTv, "leShiLogin", "LeShiLoginStatus", "1");
    for (const char* store : {JavaNames::kBaidu, JavaNames::kMomo, JavaNames::kMi}) {
        host.AddClass(store);
    }
}

/// A desktop is no phone, so the activity has no telephony service.
void AddActivity(LocalHost& host) {
    constexpr const char* kPackages = "android.content.pm.PackageManager";
    constexpr const char* kPackage = "android.content.pm.PackageInfo";
    // The calls form a chain: the activity gives a package manager, that gives a package info, and
    // that gives the version code. Each returned object carries the class name under which the
    // next answer is registered, so the names must agree.
    host.Returns(Java::kActivityClass, "getPackageManager", JavaObject(kPackages));
    host.Returns(Java::kActivityClass, "getPackageName", std::string("treadwing"));
    host.Returns(kPackages, "getPackageInfo", JavaObject(kPackage));
    host.Returns(kPackage, "versionCode", 1);
}

// Nothing else refers to this constant: constructing it hands over the function that fills the
// host.
const HostService kPublisher([](LocalHost& host) {
    AddAccount(host);
    AddServer(host);
    AddPages(host);
    AddAppStores(host);
    AddActivity(host);
});

}  // namespace
