/*
 * Reads server parameters, which are kept as text. The flag reader goes through the integer
 * reader, and both number readers through the text reader, so one map lookup serves them all.
 */
#include "services/sdk/LBaseData.h"

#include "engine/core/Strings.h"
#include "engine/reflect/Register.h"

ENUM(LGameChannel, 默认, 奇虎360, 腾讯, 腾讯专版, 百度, 移动, 移动MM, 联通, 电信, 悠悠村, PPS, 小米纯净包, 安智包,
     陌陌包, 乐视);
RECORD(LBaseData,
       STATE(isNeedCurrencyConfirm, appId, gameChannel, isOpenChannelIcon, serverControlData, serverDynamicData));

bool LBaseData::GetServerParamB(const std::string& key, bool defaultVal) {
    // The default travels as 1 or 0. "2" gives true, "0" and "-1" give false.
    return GetServerParamI(key, defaultVal ? 1 : 0) > 0;
}

int LBaseData::GetServerParamI(const std::string& key, int defaultVal) {
    return ParseInt(GetServerParamS(key, "")).value_or(defaultVal);
}

float LBaseData::GetServerParamF(const std::string& key, float defaultVal) {
    return ParseFloat(GetServerParamS(key, "")).value_or(defaultVal);
}

std::string LBaseData::GetServerParamS(const std::string& key, const std::string& defaultVal) {
    const auto found = serverDynamicData.find(key);
    return found == serverDynamicData.end() ? defaultVal : found->second;
}
