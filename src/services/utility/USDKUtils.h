#pragma once

#include <map>
#include <optional>
#include <string>

#include "services/channels/LChannelID.h"
#include "services/log/LogData.h"
#include "services/sdk/LGameChannel.h"

/// The static front of the utility library's SDK copy. Every group forwards to the copy's facade, which runs only
/// when a scene carries a USDKLinker.
class USDKUtils {
public:
    static inline LGameChannel curChannel = LGameChannel::默认;

    /// The parameters that the server has sent to the copy.
    struct UServerData {
        static inline bool isNeedCurrencyConfirm = false;
        static inline bool isOpenChannelIcon = false;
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
    };

    /// Sends nothing while the copy has not started.
    struct ULogSender {
        static void SendPageLog(bool isPage, const std::string& from, const std::string& to, const std::string& mark);
        static void sendConsumeLog(int costCoinOrDiamondCount, int costItemId, const std::optional<LogData>& data);
        static void SendStartGameLog();
        static void SendGameOverLog(int code, int revieveCount, int distance, int score, int gameTimeSeconds,
                                    int coinCollection);
    };

    struct UCommon {
        /// The server's "RandomControl"; off unless it says otherwise.
        static bool CanShowLottery();

        /// Whether a purchase asks the player to confirm it: always on the channels that demand it and, for a gift,
        /// for a special user; else as the server's "ShowBtUI" says, yes by default.
        static bool UseValidateUI(bool isGift = false);
    };

    /// Outside the editor, to the utility library's log.
    static void LogOnTestChannel(const std::string& message);

    /// Outside the editor and on the copy's test channel, as a tip of the utility library's panel manager.
    static void ShowTipsOnTestChannel(const std::string& message);
};
