#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "flow/boot/BareBoot.h"
#include "flow/boot/UserAgreementPanel.h"
#include "flow/chapters/ChapterMgr.h"
#include "flow/endless/BtnEndless.h"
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

    // The plane takes its saved hit points as soon as it is made. The tank and the plane are those that the saved game
    // has chosen, as for a chapter started from the map; the game state reads the choice only as it starts.
    GameDataSave::ReadGameData();
    Data::self->SetLoadData();
    ChapterMgr::PlaceRoles(Data::self->curPlayerI, Data::self->curFollowCI);
    // A new player agrees before playing a chapter or the endless mode, here too. Scenes made to try things out are
    // played at once.
    const std::string& scene = Scenes::Current();
    if (ChapterMgr::self->IsChapterScene(scene) || scene == BtnEndless::kSceneName) {
        UserAgreementPanel::OpenOverLevel();
    }
}
