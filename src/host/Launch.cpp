#include "host/Launch.h"

#include "engine/content/Content.h"
#include "engine/scene/Scenes.h"

void LaunchGame(const std::string& scene) {
    const Json config = Content::Document("config/game");
    config.AllowOnly({"firstScene"});
    Scenes::LoadNow(scene.empty() ? config["firstScene"].AsString() : scene);
}
