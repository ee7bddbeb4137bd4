#include "playtest/gallery/LivePanel.h"

#include <map>

#include "engine/render/Graphics.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "flow/boot/BareBoot.h"
#include "framework/ui/Panel.h"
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
    }
    ClosePanels();
}

void AddLivePanels(Playtest& game, Gallery& gallery) {
    for (const auto& entry : Openers()) {
        gallery.Add(entry.first, [&] {
            EnterMenus(game);
            entry.second.open(game);
            game.RunFor(kOpeningSeconds);
            Bitmap picture = Graphics::TakePicture();
            if (entry.second.close) {
                entry.second.close(game);
            }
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
