#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/platform/DateTime.h"
#include "services/channels/LChannelID.h"
#include "services/log/LogData.h"
#include "services/rank/LRank.h"
#include "services/sdk/LGameChannel.h"
#include "services/utility/ULogData.h"
#include "services/utility/UPayResult.h"
#include "services/utility/URank.h"
#include "services/utility/UTarvel.h"

/// The copy's store channel.
using UGameChannel = LGameChannel;

/// The static front of the utility library's SDK copy. Every group forwards to the copy's facade, which runs only
/// when a scene carries a USDKLinker.
class USDKUtils {
public:
    static inline UGameChannel curChannel = UGameChannel::默认;

    /// The parameters that the server has sent to the copy.
    struct UServerData {
        static inline bool isNeedCurrencyConfirm = false;
        static inline bool isOpenChannelIcon = false;
        static inline bool isShowConfigDialog = false;         // the server's "showConfigDialog"
        static inline std::optional<DateTime> serverDateTime;  // the server's "datetimes", when it reads as a date
        static inline std::string serverControlData;
        static inline std::map<std::string, std::string> serverDynamicData;

        // A parameter that is absent, or does not read as the type, gives the default. A flag is a number above 0.
        static bool GetServerParamB(const std::string& key, bool defaultVal);
        static int GetServerParamI(const std::string& key, int defaultVal);
        static float GetServerParamF(const std::string& key, float defaultVal);
        static std::string GetServerParamS(const std::string& key, const std::string& defaultVal);
    };

    /// The SDK layer's tests, on the copy's channel id.
    struct UChannelID : ChannelTests<UChannelID> {
        /// Empty while the copy has not started.
        static std::string Current();

        /// The copy's test channel has six nines, one fewer than the SDK layer's.
        static bool IsTestChannel() { return Current() == "999999"; }

        /// The SDK layer's test channel, seven nines: there the copy too logs its parameters and collects logs.
        static bool IsLogChannel() { return ChannelTests::IsTestChannel(); }
    };

    /// Sends nothing while the copy has not started.
    struct ULogSender {
        static void SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark);
        static void sendConsumeLog(int costCoinOrDiamondCount, int costItemId, const std::optional<LogData>& data);
        static void SendStartGameLog();
        static void SendGameOverLog(int code, int revieveCount, int distance, int score, int gameTimeSeconds,
                                    int coinCollection);
    };

    /// The player's account. Without a started copy: empty names and no rename.
    struct UUser {
        static std::string UID();
        static std::string NickName();
        static void UpdateNickName(const std::string& nickName, const std::string& phoneNum, StatusCallback callback);
        static bool IsNicknameMofifed();
    };

    struct UMail {
        /// The listener hears the unread count at once, and again whenever Java tells of new mail.
        static void SetMailCountListener(std::function<void(int)> listener);
        static int GetUnReadMailNum();
        static void ShowMailDialog(const std::string& linkType);
    };

    struct UCommon {
        static void OpenKefu();
        static void GetAdPage();
        static void OpenWebPage(const std::string& data, const std::string& linkType);
        static bool ShowActivityPage(bool autoAlertTip);

        /// Answers (false, "") at once while the copy has not started.
        static void GetCDKeyData(const std::string& cdKey, StatusCallback callback);
        static float TotalPay();
        static float TodayPay();

        /// The server's "RandomControl"; off unless it says otherwise.
        static bool CanShowLottery();

        /// Whether a purchase asks the player to confirm it: always on the channels that demand it and, for a gift,
        /// for a special user; else as the server's "ShowBtUI" says, yes by default.
        static bool UseValidateUI(bool isGift = false);

        /// The gift that the server's rules push on a page, or -1.
        static int HasGiftToShow(int pageId);
        static void TryShowPushGift(int pageId, std::function<void(int)> callback);

        // The payment SDK; without it, nothing is done and every question answers no.
        static void InitOperator();
        static bool HaveMoreGame();
        static void StartMoreGame();
        static std::string GetAbout();
        static std::string GetHelp();
        static bool IsMusicOpen();
        static bool IsSpecialUser();
        static bool MonthlyStatus();

        /// When the copy started; nothing before that.
        static std::optional<DateTime> GetStartTime();

        /// The highest level passed, or the level being played (-9999 outside a level).
        static int GetGameLevel(bool isMaxLevel);
    };

    /// The copy's events.
    struct UListeners {
        static inline Listeners<>& OnInit = UTarvel::OnInit;
        static inline Listeners<>& OnGotPackageListData = UTarvel::OnGotPackageListData;
        static inline Listeners<const std::string&>& OnGotServerRewardData = UTarvel::OnGotServerRewardData;
        static inline Listeners<bool>& OnChannelLoginListener = UTarvel::OnChannelLoginListener;

        /// The handler runs when the copy is up: at once, if it already is.
        static int AddOnInit(std::function<void()> handler);
    };

    /// The SIM card, as the copy's payment SDK sees it.
    struct UPhoneCard {
        static bool IsCTCard();
        static bool IsCMCard();
        static bool IsCUCard();
        static std::string GetPhoneCardSymbol();
    };

    /// Purchases through the copy's runner. Without one they fail at once, and nothing is charged.
    struct UPay {
        static void StartPayment(int itemId, int count, UDealPayReason reason, bool needCheckConfirm,
                                 UPayCallback callback, const std::optional<ULogData>& logData);
        static void StartBuyCharge(int chargeId, UPayCallback callback, const std::optional<ULogData>& logData);
        static bool IsCanPay();
        static int GetPaySuccessTimes(int chargeId);
    };

    /// The best score and distance.
    struct URankManager {
        static float MaxScore();
        static float MaxDistance();
        static bool SaveDistance(int dis);
        static void HandlePlayerScoreOnGameOver(int score);
        static void GetGameRank(URank::DataCallback callBack);
    };

    /// Outside the editor, to the utility library's log.
    static void LogOnTestChannel(const std::string& message);

    /// Outside the editor and on the copy's test channel, as a tip of the utility library's panel manager.
    static void ShowTipsOnTestChannel(const std::string& message);
};
