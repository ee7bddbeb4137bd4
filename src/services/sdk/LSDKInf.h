#pragma once

#include <functional>
#include <string>

enum class LOpenLevelType { 解锁到指定关卡, 解锁后面关卡, 开启全关卡 };

/// What the SDK layer needs of the game.
class LSDKInf {
public:
    virtual ~LSDKInf() = default;

    virtual void ShowAlertTip(const std::string& tip) = 0;
    virtual std::string getPackageData() = 0;
    virtual bool ChangeItemCount(int itemId, int count, bool isBasicDataAlreadyChanged) = 0;
    virtual void UpgradeItem(int itemId, int changeLevel, bool isBasicDataAlreadyChanged) = 0;
    virtual int GetGameLevel(bool isMaxLevel) = 0;
    virtual void OpenLevel(int levelCount, LOpenLevelType type) = 0;
    virtual void OnConfirmBuyCurrenty(int itemId, int count, int chargeId, float money,
                                      std::function<void(bool)> callback) = 0;

    /// The raw answer of a server reward, after it has been applied.
    virtual void OnGotServerItemReward(const std::string& serverData) = 0;
};
