#pragma once

#include <map>
#include <string>

#include "services/sdk/LGameChannel.h"

/// What the SDK layer knows of the build, and the parameters that the server has sent in this run.
class LBaseData {
public:
    static inline bool isNeedCurrencyConfirm = false;
    static inline int appId = -1;
    static inline LGameChannel gameChannel = LGameChannel::默认;
    static inline bool isOpenChannelIcon = false;
    static inline std::string serverControlData;  // the last accepted package answer
    static inline std::map<std::string, std::string> serverDynamicData;

    // A parameter that is absent, or does not read as the type, gives the default. A flag is a number above 0.
    static bool GetServerParamB(const std::string& key, bool defaultVal);
    static int GetServerParamI(const std::string& key, int defaultVal);
    static float GetServerParamF(const std::string& key, float defaultVal);
    static std::string GetServerParamS(const std::string& key, const std::string& defaultVal);
};
