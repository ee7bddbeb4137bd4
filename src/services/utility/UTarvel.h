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
#include "services/sdk/SdkAnswers.h"

class LLogSender;

/// The utility library's copy of the SDK facade. A USDKLinker makes it; its settings are the linker's.
class UTarvel : public Component {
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

    using Fields = std::vector<std::pair<std::string, std::string>>;

    std::string getChannelID();
    bool IsHaveInternet() const;
    static bool isLandscape();
    void initSDK();
    void getPackageListData();

    // The user
    std::string UID() const;
    std::string NickName() const;
    void UpdateNickName(const std::string& nickName, const std::string& phoneNum, StatusCallback callback);
    static bool IsNicknameMofifed();

    // Rewards, redeem codes and the discount purchase
    void ParseReward(const List<std::string>& datas);
    void ParseReward(const std::string& data);
    void giveUserReward(const std::string& data);
    void GetCDKeyData(const std::string& cdKey, StatusCallback callback);
    void CallDiscount(const std::string& data, std::function<void(bool)> callback);
    static bool CheckChargeValidate(const std::string& validateStr);

    // Pages and mail
    void OpenKefu() const;
    void GetAdPage() const;
    void OpenWebPage(const std::string& data, const std::string& linkType);
    bool ShowActivityPage(bool autoAlertTip) const;
    void SetMailCountListener(std::function<void(int)> listener);
    int GetUnReadMailNum() const;
    void ShowMailDialog(const std::string& linkType) const;

    // Small calls
    void GetTotelPriceFromServer(const DateTime& start, const DateTime& end, TextCallback callback);
    void initLogFlag(TextCallback callback);
    void CallCommonMethod(const std::string& methodKey, const Fields& param, TextCallback callback);
    void GameArchive(const std::string& data, StatusCallback callback);

    // The activity ranking
    void GetGameRank(TextCallback callback);
    void submitRankScore(int score) const;

private:
    friend Registration<UTarvel>;

    void OnDestroy() override;

    void initAPI();
    void onGotPackageListData(const std::string& data);
    void ShowTip(const std::string& tip) const;
    void SetParamJson() const;

    /// The editor's form post in place of a Java request; its answer goes to the handler, empty without network.
    Routine TestOnPC(std::string path, std::string handler, Fields extParam = {});

    // The handlers that do more than pass their answer on.
    void IsNameOK(const std::string& res);
    void OnGotCDKeyData(const std::string& data);
    void reduceUserItems(const std::string& value);
    void discount(const std::string& data);
    void OnDiscountPayResult(bool isPaid);
    void IsCanDoCharge(const std::string& data);
    void GetNeverReadMailNum();
    void CallCommonMethodCallback(const std::string& param);
    void OnGotTotelPriceFromServer(const std::string& data);

    /// The editor posts a new nickname to the user server itself.
    Routine TestUpdateNickName(const std::string& nickName, const std::string& phoneNum);

    static inline Ref<UTarvel> self;

    JavaClass mJavaClass;
    SdkAnswers::HandlerSlots slots;
    std::map<std::string, TextCallback> callbacks;  // of the generic calls, by method key
    StatusCallback nicknameCallback;
    StatusCallback cdKeyCallback;
    std::function<void(bool)> mOnCallDiscountCallback;
    std::function<void(int)> mMailCountEvent;
    bool isCallDiscount = false;
    int reqCode = 0;
    std::string rewardItem;
};
