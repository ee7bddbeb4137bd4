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

std::map<std::string, LivePanel::Opener>& Openers() {
    static std::map<std::string, LivePanel::Opener> openers;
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
            entry.second(game);
            game.RunFor(kOpeningSeconds);
            return Graphics::TakePicture();
        });
    }
}

const GallerySection kScreens("screens", AddLivePanels);

}  // namespace

LivePanel::LivePanel(std::string name, Opener open) {
    Openers().emplace(std::move(name), std::move(open));
}

bool LivePanel::Exists(const std::string& name) {
    return Openers().contains(name);
}
