#include "tests/game_support/GameTest.h"

#include "engine/core/Json.h"
#include "engine/platform/Settings.h"
#include "flow/boot/BareBoot.h"
#include "host/LocalHost.h"
#include "state/GameDataSave.h"
#include "state/items/LItemManager.h"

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
    Settings::services = Services::Device;
    Settings::touchInput = false;
    Settings::fullScreenMovies = false;
    Settings::online.reset();
    Settings::Apply(Json::Parse(settings));
}

int UnbootedGameTest::ItemCount(int itemId) {
    return LItemManager::Instance().CountOf(itemId);
}

void UnbootedGameTest::SetItemCount(int itemId, int count) {
    LItemManager::Instance().SetItemCount(itemId, count);
}
