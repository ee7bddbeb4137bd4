#include "services/utility/USDKUtils.h"

#include "engine/core/Strings.h"
#include "engine/scene/World.h"
#include "framework/utility/VeskoLog.h"
#include "framework/utility/panels/UPanelManager.h"
#include "services/bridge/Branch.h"
#include "services/log/LLogSender.h"
#include "services/utility/UPaymentSDK.h"
#include "services/utility/UTarvel.h"

namespace {

/// The copy's log sender; null while the copy has not started.
LLogSender* Sender() {
    const Ref<UTarvel> tarvel = UTarvel::Instance();
    return tarvel ? tarvel->logSender.get() : nullptr;
}

}  // namespace

bool USDKUtils::UServerData::GetServerParamB(const std::string& key, bool defaultVal) {
    return GetServerParamI(key, defaultVal ? 1 : 0) > 0;
}

int USDKUtils::UServerData::GetServerParamI(const std::string& key, int defaultVal) {
    return ParseInt(GetServerParamS(key, "")).value_or(defaultVal);
}

float USDKUtils::UServerData::GetServerParamF(const std::string& key, float defaultVal) {
    return ParseFloat(GetServerParamS(key, "")).value_or(defaultVal);
}

std::string USDKUtils::UServerData::GetServerParamS(const std::string& key, const std::string& defaultVal) {
    const auto found = serverDynamicData.find(key);
    return found == serverDynamicData.end() ? defaultVal : found->second;
}

std::string USDKUtils::UChannelID::Current() {
    const Ref<UTarvel> tarvel = UTarvel::Instance();
    return tarvel ? tarvel->getChannelID() : "";
}

void USDKUtils::ULogSender::SendPageLog(bool isPage, const std::string& from, const std::string& to,
                                        const std::string& mark) {
    if (LLogSender* sender = Sender()) {
        sender->SendPageLog(isPage, from, to, mark);
    }
}

void USDKUtils::ULogSender::sendConsumeLog(int costCoinOrDiamondCount, int costItemId,
                                           const std::optional<LogData>& data) {
    if (LLogSender* sender = Sender()) {
        sender->sendConsumeLog(costCoinOrDiamondCount, costItemId, data);
    }
}

void USDKUtils::ULogSender::SendStartGameLog() {
    if (LLogSender* sender = Sender()) {
        sender->SendStartGameLog();
    }
}

void USDKUtils::ULogSender::SendGameOverLog(int code, int revieveCount, int distance, int score, int gameTimeSeconds,
                                            int coinCollection) {
    if (LLogSender* sender = Sender()) {
        sender->sendPlayLog(code, revieveCount, distance, score, gameTimeSeconds, coinCollection);
    }
}

void USDKUtils::LogOnTestChannel(const std::string& message) {
    if (!Branch::IsEditor()) {
        VeskoLog::Log(message);
    }
}

void USDKUtils::ShowTipsOnTestChannel(const std::string& message) {
    if (!Branch::IsEditor() && UChannelID::IsTestChannel()) {
        UPanelManager::Instance()->ShowTips(message);
    }
}

bool USDKUtils::UCommon::CanShowLottery() {
    return UServerData::GetServerParamB("RandomControl", false);
}

bool USDKUtils::UCommon::UseValidateUI(bool isGift) {
    if (UChannelID::IsForceValidateUIChannel()) {
        return true;
    }
    const Ref<UPaymentSDK> paySDK = World::First<UPaymentSDK>();
    if (isGift && paySDK && paySDK->IsSpecialUser()) {
        return true;
    }
    return UServerData::GetServerParamB("ShowBtUI", true);
}
