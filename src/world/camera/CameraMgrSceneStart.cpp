#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "flow/boot/BareBoot.h"
#include "flow/boot/UserAgreementPanel.h"
#include "flow/chapters/ChapterMgr.h"
#include "hud/GamePanel.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "world/camera/CameraMgr.h"

namespace {

Ref<Object> Create(std::string_view templateName, std::string objectName) {
    const Ref<Object> object = Templates::Get(templateName).Copy();
    object->SetName(std::move(objectName));
    return object;
}

}  // namespace

void CameraMgr::ZhiJieYunXin() {
    isSceneStart = !Data::self;
    if (!isSceneStart) {
        return;
    }
    const Ref<Object> uiPool = Create("TestFor/UiPool", "UiPool");
    const Ref<Object> objectPool = Create("TestFor/ObjectPool", "ObjectPool");
    const Ref<Object> pathPool = Create("TestFor/PathPool", "PathPool");
    Create("TestFor/GameData", "GameData");
    HandInPools(*uiPool, *objectPool, *pathPool);

    Create("TestFor/GamePlayers", "GamePlayers");
    Create("TestFor/ChaptersMgr", "Chapters");
    Create("TestFor/SpriterNumberMgr", "SpriterNumberMgr");
    Create("TestFor/WeatherMgr", "WeatherMgr");
    Create("TestFor/SoundEffectMgr", "SoundEffectMgr");
    // The level is left for the garage and the menus beyond it, as one started from them.
    Create("TestFor/Menus", "Menus");
    if (!gamePanel) {
        gamePanel = GamePanel::FindPanel();
    }

    // The plane takes its saved hit points as soon as it is made.
    GameDataSave::ReadGameData();
    // The role tables hold no extra test roles, so a test run takes the last tank and plane.
    ChapterMgr::PlaceRoles(useNewPlayer ? 0 : Data::MaxPlayer - 1, useNewPlayer ? 0 : Data::MaxFollowC - 1);
    // A new player agrees before playing a chapter, here too. Scenes made to try things out are played at once.
    if (ChapterMgr::self->IsChapterScene(Scenes::Current())) {
        UserAgreementPanel::OpenOverLevel();
    }
}
