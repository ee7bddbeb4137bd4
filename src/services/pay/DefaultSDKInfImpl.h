#pragma once

#include <functional>
#include <string>

#include "services/sdk/LSDKInf.h"

struct LogData;

/// What the SDK layer may ask of the game: grants, tips, levels and the item data.
class DefaultSDKInfImpl : public LSDKInf {
public:
    void ShowAlertTip(const std::string& tip) override;
    std::string getPackageData() override;
    bool ChangeItemCount(int itemId, int count, bool isBasicDataAlreadyChanged) override;
    void UpgradeItem(int itemId, int changeLevel, bool isBasicDataAlreadyChanged) override;
    int GetGameLevel(bool isMaxLevel) override;
    void OpenLevel(int levelCount, LOpenLevelType type) override;
    void OnConfirmBuyCurrenty(int itemId, int count, int chargeId, float moeny,
                              std::function<void(bool)> callback) override;
    void OnGotServerItemReward(const std::string& serverData) override;

    void RegisterItemCountChanged(std::function<void(int itemId, int nums, const LogData* logData)> callback);
};
