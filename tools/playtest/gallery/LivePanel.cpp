#include "playtest/gallery/LivePanel.h"

#include <map>

#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "flow/boot/BareBoot.h"
#include "flow/boot/InitSet.h"
#include "framework/time/TimeScale.h"
#include "framework/ui/Panel.h"
#include "hud/GamePanel.h"
#include "menus/main/PanelMainMenu.h"
#include "playtest/ChapterStart.h"
#include "playtest/Gallery.h"
#include "playtest/Playtest.h"
#include "services/sdk/TarvelManager.h"
#include "state/Data.h"
#include "state/GameDataSave.h"

namespace {

/// Long enough for any intro.
constexpr float kOpeningSeconds = 2;
constexpr float kEntranceSeconds = 6;
constexpr float kLongestEntrance = 30;

struct Steps {
    LivePanel::Opener open;
    LivePanel::Opener close;
};

std::map<std::string, Steps>& Openers() {
    static std::map<std::string, Steps> openers;
    return openers;
}

void EnterMenus(Playtest& game) {
    if (!UiMgr::self) {
        Templates::Build("boot/Kept", Json());
        game.LoadScene("UIScene");
        HandInPools(*World::Find("UiPool"), *World::Find("ObjectPool"), *World::Find("PathPool"));
        GameDataSave::ReadGameData();
        TarvelManager::GetInstance().bePopRole = false;
    }
    if (Data::self->beGameRunning) {
        LeaveLevel();
        game.LoadScene("Clear");
    } else if (Scenes::Current() == "Studio") {
        // The models' pictures, taken after a level had set the menus up, would leave their last subject in the garage.
        game.LoadScene("Clear");
    }
    ClosePanels();
    if (GamePanel::self && GamePanel::self->stopPanel->IsActive()) {
        GamePanel::self->continueGame();
    }
    // A panel put away by force, such as the endless chest, may leave the back key locked, or the game paused.
    Data::self->beBtnDisable = false;
    while (TimeScale::GetCurIsPause()) {
        TimeScale::SetPause(false);
    }
}

void AddLivePanels(Playtest& game, Gallery& gallery) {
    for (const std::string& name : LivePanel::Names()) {
        gallery.Add(name, [&] {
            LivePanel::Open(game, name);
            Bitmap picture = Graphics::TakePicture();
            LivePanel::PutAway(game, name);
            return picture;
        });
    }
}

const GallerySection kScreens("screens", AddLivePanels);

}  // namespace

LivePanel::LivePanel(std::string name, Opener open, Opener close) {
    Openers().emplace(std::move(name), Steps{std::move(open), std::move(close)});
}

bool LivePanel::Exists(const std::string& name) {
    return Openers().contains(name);
}

std::vector<std::string> LivePanel::Names() {
    std::vector<std::string> names;
    for (const auto& entry : Openers()) {
        names.push_back(entry.first);
    }
    return names;
}

void LivePanel::Open(Playtest& game, const std::string& name) {
    EnterMenus(game);
    Openers().at(name).open(game);
    game.RunFor(kOpeningSeconds);
}

void LivePanel::StartLevel(Playtest& game) {
    // Without its stories: the one at the start holds the entrance, and the one at the end the success panel.
    InitSet::self->beCancleDialog = true;
    ChapterStart().Run(game);
    game.RunFor(kEntranceSeconds);
    game.RunUntil([] { return !Data::self->beBtnDisable; }, kLongestEntrance);
}

void LivePanel::PutAway(Playtest& game, const std::string& name) {
    if (const Opener& close = Openers().at(name).close) {
        close(game);
    }
}
