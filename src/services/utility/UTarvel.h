#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/scene/Component.h"
#include "services/bridge/JavaClass.h"
#include "services/bridge/LSDK_StringCallback.h"
#include "services/bridge/Listeners.h"
#include "services/sdk/TarvelBase.h"

class LLogSender;
struct UPayResult;

/// The utility library's copy of the SDK facade. A USDKLinker makes it; its settings are the linker's. It has none of
/// the SDK layer's account, archive-file, duel, promotion and store-app calls.
class UTarvel : public TarvelBase {
public:
    static constexpr const char* kObjectName = "SDKLinkUI";

    std::shared_ptr<LLogSender> logSender;  // from start-up on
    DateTime startTime;

    static inline bool isAlreadyInited = false;
    static inline Listeners<> OnInit;
    static inline Listeners<> OnGotPackageListData;
    static inline Listeners<const std::string&> OnGotServerRewardData;
    static inline Listeners<bool> OnChannelLoginListener;

    /// The one made by the linker, else the first in the scenes; empty while no linker is placed.
    static Ref<UTarvel> Instance();
    static void SetInstance(Ref<UTarvel> tarvel) { self = tarvel; }

    /// Empty while the copy has not started, and in a build without the publisher's classes.
    static JavaClass GetSDKJavaClass();
    static void recordErrorLog(const std::string& msg);
    static bool IsTestChannel();

    /// Whether the linker marks the build as one without the publisher's Java classes.
    static bool IsVxGame();

    std::string getChannelID() override;
    void initSDK();

    std::string UID() const;

    // Rewards and the discount purchase
    using TarvelBase::ParseReward;
    void ParseReward(const List<std::string>& datas) override;
    void giveUserReward(const std::string& data) override;
    static bool CheckChargeValidate(const std::string& validateStr);

private:
    friend Registration<UTarvel>;

    void OnDestroy() override;

    void initAPI();
    void onGotPackageListData(const std::string& data);

    int AppId() const override;
    bool TestInternetPC() const override;
    void Debug(const std::string& line) const override;
    void ShowTip(const std::string& tip) const override;
    int HighestScore() const override;
    int MaxGameLevel() const override;
    std::string PackageData() const override;
    /// The editor posts a new nickname to the user server itself.
    void UpdateNickNameOnPC(const std::string& nickName, const std::string& phoneNum) override;
    Routine TestUpdateNickName(const std::string& nickName, const std::string& phoneNum);
    void BuyDiscount(int chargeId, std::function<void(bool isPaid)> onAnswer) override;
    /// The runner's answer to a discount purchase: paid or not.
    static void OnDiscountPayResult(const UPayResult& result, const std::function<void(bool isPaid)>& onAnswer);

    // The handlers that do more than pass their answer on.
    void reduceUserItems(const std::string& value);
    void IsCanDoCharge(const std::string& data);

    static inline Ref<UTarvel> self;
};
