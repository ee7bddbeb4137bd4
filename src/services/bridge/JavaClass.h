#pragma once

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Java.h"
#include "services/bridge/Branch.h"

/// The names of the publisher's Java classes.
namespace JavaNames {

constexpr const char* kSdk = "com.tarv.gamecenter.sdk.offline.api.SdkAPI";
constexpr const char* kLog = "com.tarv.gamecenter.sdk.offline.api.LogAPI";
constexpr const char* kRank = "com.tarv.gamecenter.sdk.offline.api.RankAPI";
constexpr const char* kAlliance = "com/tarv/gamecenter/sdk/offline/api/AllianceAPI";
constexpr const char* kPayment = "com.tarv.PaymentSdkV2.PaymentQuop";
constexpr const char* kAdverts = "com.games.Vx.sdks.ad.AdSDKApi";
constexpr const char* kSecondRank = "com.games.Vx.sdks.account.rank.RankAPI";
constexpr const char* kQihoo = "com.tarv.sdk360.api.SDK360API";
constexpr const char* kBaidu = "com.tarv.baidusdk.api.BaiDuSDKAPI";
constexpr const char* kAnZhi = "com.tarv.anzhisdk.AnZhiSDK";
constexpr const char* kMomo = "com.tarv.momosdk.api.MomoSdkApi";
constexpr const char* kLeTv = "com.tarv.leshisdk.api.LeShiSDKAPI";
constexpr const char* kMi = "com.tarv.sdkmi.api.SDKMiAPI";

}  // namespace JavaNames

/// A Java class that may be missing, as each is outside the device branch. Calls on a missing one are skipped.
class JavaClass {
public:
    JavaClass() = default;
    explicit JavaClass(const std::string& name) : handle(Branch::IsDevice() ? Java::FindClass(name) : JavaObject()) {}

    explicit operator bool() const { return static_cast<bool>(handle); }
    const std::string& Name() const { return handle.ClassName(); }

    /// Passes a JavaError on.
    template <class... Arguments>
    void Call(const std::string& method, const Arguments&... arguments) const {
        if (handle) {
            handle.Call(method, arguments...);
        }
    }

    /// Zero, false or empty when the class is missing, and when it fails or answers with another type.
    template <class Result, class... Arguments>
    Result Ask(const std::string& method, const Arguments&... arguments) const {
        try {
            return handle ? handle.Call<Result>(method, arguments...) : Result{};
        } catch (const JavaError& error) {
            Log::Error("{}", error.what());
            return {};
        }
    }

private:
    JavaObject handle;
};
