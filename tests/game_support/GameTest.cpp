/*
 * Prepares the game for a test and takes it down to a known start. The constructor clears state
 * held in statics, then Boot builds a running game in order: silent host, kept objects, one frame,
 * saved data. Reboot goes through Boot again but not through the constructor, and the item helpers
 * work directly on the shared item store.
 */
#include "tests/game_support/GameTest.h"

#include "engine/core/Json.h"
#include "engine/platform/Settings.h"
#include "flow/boot/BareBoot.h"
#include "framework/base/LGameEventDispatcher.h"
#include "host/LocalHost.h"
#include "services/guild/LAllianceInf.h"
#include "services/pay/LMonthGiftManager.h"
#include "services/sdk/TarvelManager.h"
#include "services/utility/UPaymentConfigManager.h"
#include "services/utility/USDKUtils.h"
#include "state/GameDataSave.h"
#include "state/items/LItemManager.h"
#include "state/tables/UDataManager.h"

namespace {

/// What the server last sent to the utility library's copy.
void ForgetServerData() {
    using Server = USDKUtils::UServerData;
    // These are static members, so building a fresh object would not reset them.
    Server::isNeedCurrencyConfirm = false;
    Server::isOpenChannelIcon = false;
    Server::isShowConfigDialog = false;
    Server::serverDateTime.reset();
    Server::serverControlData.clear();
    Server::serverDynamicData.clear();
}

}  // namespace

UnbootedGameTest::UnbootedGameTest() {
    LAllianceAPI::Reset();
    // Assigning over the instance resets its fields while references to it stay valid.
    TarvelManager::GetInstance() = TarvelManager();
    ForgetServerData();
    UDataManager::Forget();
    UPaymentConfigManager::Forget();
    LGameEventDispatcher::removeAllListeners();
    LItemManager::Instance() = LItemManager();
    LMonthGiftManager::Forget();
}

void UnbootedGameTest::Boot() {
    LocalHost::Install(HostManner::Silent);
    PlaceKeptObjects();
    RunFrames(1);
    GameDataSave::ReadGameData();
}

void UnbootedGameTest::Reboot() {
    RestartEngine();
    Boot();
}

void UnbootedGameTest::Configure(const std::string& settings) {
    // Without this, a switch missing from `settings` would keep its earlier value.
    ResetSettings();
    Settings::Apply(Json::Parse(settings));
}

int UnbootedGameTest::ItemCount(int itemId) {
    return LItemManager::Instance().CountOf(itemId);
}

void UnbootedGameTest::SetItemCount(int itemId, int count) {
    LItemManager::Instance().SetItemCount(itemId, count);
}
