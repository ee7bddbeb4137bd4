#include "tests/game_support/GameTest.h"

#include "engine/scene/Templates.h"
#include "framework/pool/Pool.h"
#include "state/GameDataSave.h"
#include "state/items/LItemManager.h"

void UnbootedGameTest::Boot() {
    const auto place = [](std::string_view name) { return Templates::Build(name, Json()); };
    place("boot/Kept");
    Data::self->objectPool = place("pools/ObjectPool")->Get<Pool>();
    Data::self->uiPool = place("pools/UiPool")->Get<Pool>();
    Data::self->pathPool = place("pools/PathPool")->Get<Pool>();
    RunFrames(1);
    GameDataSave::ReadGameData();
}

void UnbootedGameTest::Reboot() {
    RestartEngine();
    Boot();
}

int UnbootedGameTest::ItemCount(int itemId) {
    return LItemManager::Instance().CountOf(itemId);
}

void UnbootedGameTest::SetItemCount(int itemId, int count) {
    LItemManager::Instance().SetItemCount(itemId, count);
}
