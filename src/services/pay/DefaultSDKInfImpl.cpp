#include "services/pay/DefaultSDKInfImpl.h"

#include "engine/core/Log.h"
#include "framework/base/WDebug.h"
#include "framework/ui/UiMgr.h"
#include "services/pay/PaymentConfig.h"
#include "shop/prompts/PanelRMBTips.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"

namespace {

constexpr int kNoLevelRunning = -9999;

}  // namespace

void DefaultSDKInfImpl::ShowAlertTip(const std::string& tip) {
    for (const std::string& line : Split(Replace(tip, "\r", "\n"), "\n")) {
        if (!line.empty()) {
            UiMgr::Toast(line);
        }
    }
}

std::string DefaultSDKInfImpl::getPackageData() {
    return LItemManager::Instance().GetItemDataString();
}

bool DefaultSDKInfImpl::ChangeItemCount(int itemId, int count, bool isBasicDataAlreadyChanged) {
    // Taking a pack away is no purchase of it: only a count of 0 or more hands out its goods.
    if (count >= 0) {
        PaymentConfig::GetItemGift(itemId, count, false);
    }
    Data::self->ShowUpdateUI();
    if (isBasicDataAlreadyChanged) {
        Log::Info("基础表已经处理完成了，不需要同步基础表-----2016.12.8");
    }
    return true;
}

void DefaultSDKInfImpl::UpgradeItem(int /*itemId*/, int /*changeLevel*/, bool isBasicDataAlreadyChanged) {
    if (isBasicDataAlreadyChanged) {
        Log::Info("基础表已经处理完成了，不需要同步基础表");
    }
}

int DefaultSDKInfImpl::GetGameLevel(bool isMaxLevel) {
    if (isMaxLevel) {
        return LItemManager::Instance().CountOf(ItemID::GameLevel);
    }
    return Data::self->beGameRunning ? Data::self->selectChapterI : kNoLevelRunning;
}

void DefaultSDKInfImpl::OpenLevel(int levelCount, LOpenLevelType type) {
    switch (type) {
        case LOpenLevelType::解锁到指定关卡:
            GameDataSave::AddPassChapterI(levelCount, true);
            break;
        case LOpenLevelType::解锁后面关卡:
            GameDataSave::AddPassChapterI(GetGameLevel(true) + std::min(levelCount, Data::ChapterMaxNum), true);
            break;
        case LOpenLevelType::开启全关卡:
            GameDataSave::AddPassChapterI(Data::ChapterMaxNum, true);
            break;
    }
}

void DefaultSDKInfImpl::OnConfirmBuyCurrenty(int itemId, int /*count*/, int /*chargeId*/, float /*moeny*/,
                                             std::function<void(bool)> /*callback*/) {
    PanelRMBTips::OpenPanel(itemId, false);
}

void DefaultSDKInfImpl::OnGotServerItemReward(const std::string& serverData) {
    WDebug::WLog("获取到服务器的奖励信息:" + serverData);
}

void DefaultSDKInfImpl::RegisterItemCountChanged(std::function<void(int, int, const LogData*)> callback) {
    Data::self->RegisterItemCountChanged(std::move(callback));
}
