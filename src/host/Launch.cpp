#include "host/Launch.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/core/Time.h"
#include "engine/platform/Store.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Templates.h"
#include "flow/teach/PanelTeach.h"
#include "hud/settle/PanelReward.h"

namespace {

// The agreement and the loading screen come in the first, the title, garages, map and shop in the second, and in the
// third once a level has been left.
constexpr std::array<std::string_view, 3> kMenuScenes{"Boot", "UIScene", "Clear"};

std::string FirstScene() {
    const Json config = Content::Document("config/game");
    config.AllowOnly({"firstScene"});
    const Json& scene = config["firstScene"];
    if (!Scenes::Exists(scene.AsString())) {
        scene.Fail("there is no such scene");
    }
    return scene.AsString();
}

/// The menus are entered only through the first scene, which opens the title: a start in any of their scenes is the
/// usual start, as an empty scene is what a level is left through.
std::string StartScene(const std::string& scene) {
    return scene.empty() || IsMenuScene(scene) ? FirstScene() : scene;
}

void TellOfDamagedStore() {
    const Json arguments = Json::MakeObject({{"file", Store::SetAsidePath()}});
    Templates::Build("host/damaged-save", arguments)->KeepAcrossScenes();
}

const ContentCheck kConfigCheck("config", ".json", [](const std::string& name) {
    if (name == "game") {
        FirstScene();
    }
});

}  // namespace

void CheckSceneName(const std::string& scene) {
    if (!scene.empty() && !Scenes::Exists(scene)) {
        throw std::invalid_argument(fmt::format("--scene: there is no scene \"{}\", such as Chapter00", scene));
    }
}

void LaunchGame(const std::string& scene, HostManner manner) {
    CheckSceneName(scene);
    LocalHost::Install(manner);
    Scenes::LoadNow(StartScene(scene));
    if (!Store::SetAsidePath().empty()) {
        TellOfDamagedStore();
    }
}

bool IsMenuScene(std::string_view scene) {
    return std::ranges::find(kMenuScenes, scene) != kMenuScenes.end();
}

bool StandsStill() {
    return IsMenuScene(Scenes::Current()) || Time::Scale() == 0 || PanelTeach::WaitsToBeSteered() ||
           PanelReward::bePanelActive();
}
