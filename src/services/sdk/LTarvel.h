#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/scene/Component.h"
#include "services/bridge/JavaClass.h"
#include "services/bridge/LSDK_StringCallback.h"
#include "services/bridge/Listeners.h"
#include "services/sdk/LSDKInf.h"
#include "services/sdk/SDKAccount.h"
#include "services/sdk/SdkAnswers.h"
#include "services/sdk/TarvelBase.h"

class DateTime;
class LLogSender;
class WebForm;

/// The facade over the publisher's SDK. It sits on the object "SDKLinkUI", to which Java addresses its answers by the
/// name of a handler. Each kind of request keeps the callback of the latest one. The item store is empty until this
/// has been created.
class LTarvel : public TarvelBase {
public:
    static constexpr const char* kObjectName = "SDKLinkUI";

    using BoolCallback = std::function<void(bool)>;
    using AccountCallback = std::function<void(const std::optional<SDKAccount>&)>;

    int appId = 0;
    std::string chanelId;

    // For the editor branch.
    std::string testParamKey;
    std::string testParamValue;
    bool testInternetPC = true;
    std::string testUidOnPC = "***";

    std::shared_ptr<LSDKInf> mInf;
    std::shared_ptr<LLogSender> logSender;  // from start-up on

    static inline bool isAlreadyInited = false;
    static inline Listeners<> OnGotPackageListData;
    static inline Listeners<const std::string&> OnActivityJumpEvent;
    static inline Listeners<bool> OnChannelLoginListener;
    static inline Listeners<const SDKAccount&, const SDKAccount&> OnAccountChangedListener;  // old, new

    // Start-up and the bridge

    static Ref<LTarvel> Instance();

    /// The handler runs when the SDK is up: at once, if it already is. Gives the number for RemoveOnInit.
    static int AddOnInit(std::function<void()> handler);
    static void RemoveOnInit(int id) { OnInit.Remove(id); }

    void RegisterSDKInf(std::shared_ptr<LSDKInf> inf) { mInf = std::move(inf); }

    /// The registered interface. Throws when there is none.
    LSDKInf& Game() const;

    std::string getChannelID() override;
    const JavaClass& GetSDKJavaClass() const { return mJavaClass; }

    template <class Callback>
    static Ref<LSDK_StringCallback> createCallback(const std::string& tag, Callback callback) {
        return LSDK_StringCallback::Create(tag, std::move(callback));
    }

    template <class... Arguments>
    void CallMethod(const std::string& method, const Arguments&... arguments) const {
        mJavaClass.Call(method, arguments...);
    }

    // The account

    std::string UID() const;
    SDKAccount getAccount() const;
    void doInit(bool isGuestLogin, AccountCallback callback);
    void showLoginUI(AccountCallback loginResult);

    /// Answers false only when the server says that the monthly card has ended; an unclear answer calls nobody.
    void ValidateVIPStatus(StatusCallback callback);

    // Server parameters and rewards

    static bool IsShowLottery();
    static bool IsForceValidateUIChannel();
    static bool UseValidateUI();
    static int GetSignedDay() { return -1; }

    /// Applies entries of the form "type_item_count" and shows one tip for them all.
    using TarvelBase::ParseReward;
    void ParseReward(const List<std::string>& datas) override;
    void giveUserReward(const std::string& data) override;
    static bool CheckChargeValidate(const std::string& validateStr);

    // Pages and mail

    void GetActivityPageData(TextCallback callback);
    void ShowInitAdBuyPosition(int position) const;
    void OpenOnlineChatRoom(int vipLevel) const;
    std::string getParamJson(const std::string& linkType) const;

    void getMailList(TextCallback callback);
    void delMail(const List<std::string>& ids, TextCallback callback);

    // Small calls

    void recordErrorLog(const std::string& msg) const;
    void addMemWatcher() const;
    bool IsPackageInstalled(const std::string& pkgName) const;
    void OpenApp(const std::string& pkgName) const;
    void GetClipboardContent(TextCallback callback);
    std::string DesEncrypt(const std::string& text) const;
    bool hasSDKPromotionData() const;
    void showSDKPromotionDialog(BoolCallback callback) const;
    void jumpOPPOGameCenter(BoolCallback callback) const;
    void RestartGame() const;
    void GetGameParam(const std::string& json) const;
    std::string getBasicWebParams() const;

    // Leaderboards and duels

    void ShowSDKRank(const std::string& type) const;
    void addPvpScore(bool isWin, int rivalScore, int maxCount, int myScore, TextCallback callback);
    void getPvpUserList(TextCallback callback);
    void getPvpRank(int limit, TextCallback callback);
    void getPvpUserData(const std::string& fuid, TextCallback callback);
    void save3V3Score(bool isWin, int maxCount, TextCallback callback);
    void get3V3Rank(int limit, TextCallback callback);
    void get3V3RandomByRange(TextCallback callback);
    void get3V3Top10(TextCallback callback);
    void getAllRanks(const std::string& type, TextCallback callback);
    void setAllRanks(const std::string& type, const std::string& value, TextCallback callback);
    void checkHeart(TextCallback callback);

    // The cloud archive

    void getGameArchive(const std::string& archiveType, TextCallback callback);
    void resetUserArchives(TextCallback callback) const;
    void getArchiveStatus(int type, TextCallback callback);
    std::string getGameArchivePath() const;
    void uploadGameArchiveFile(int vipLevel, const std::string& binFilePath, TextCallback callback);

    /// The answer's "sdk_code" is an ArchiveCode.
    void downloadGameArchiveFile(const std::string& key, const std::string& binFilePath, StatusCallback callback);
    void NotifyArchiveToServer(const std::string& key, BoolCallback done);
    static void saveArchiveJson(const std::string& path);

private:
    friend Registration<LTarvel>;

    void OnLoaded(const Json& source) override;
    void OnCreate() override;
    void Start() override { initSDK(); }
    void OnDestroy() override;

    void initSDK();
    void initAPI();

    int AppId() const override { return appId; }
    bool TestInternetPC() const override { return testInternetPC; }
    void Debug(const std::string& line) const override;
    void ShowTip(const std::string& tip) const override;
    int HighestScore() const override;
    int MaxGameLevel() const override { return Game().GetGameLevel(true); }
    std::string PackageData() const override { return Game().getPackageData(); }
    std::optional<std::string> FormPackageData() const override;
    void UpdateNickNameOnPC(const std::string& nickName, const std::string& phoneNum) override;
    void BuyDiscount(int chargeId, BoolCallback onAnswer) override;

    /// In the editor it logs that the operation needs a phone, and answers true.
    static bool NeedsPhone(std::string_view operation);

    Routine UploadArchive(int vipLevel);

    // The handlers that do more than pass their answer on.
    void OnGotValidateVIPStatusData(const std::string& data);
    void OnUIDChanged(const std::string& data);
    void LeShiLoginStatus(const std::string& status);
    void onGotPackageListData(const std::string& data);
    void reduceUserItems(const std::string& value);
    void IsCanDoCharge(const std::string& data);
    void OnDownloadGameArchiveFileResult(const std::string& data);

    static inline Ref<LTarvel> self;
    static inline Listeners<> OnInit;

    StatusCallback vipStatusCallback;
    StatusCallback downloadCallback;
    bool isDownloading = false;
    std::string mBinFilePath;
};
