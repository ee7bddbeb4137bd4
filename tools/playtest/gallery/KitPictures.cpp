#include "engine/content/Content.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "flow/boot/InitSet.h"
#include "playtest/ChapterStart.h"
#include "playtest/Gallery.h"
#include "playtest/Playtest.h"
#include "playtest/Studio.h"
#include "playtest/gallery/LivePanel.h"
#include "world/weather/WeatherMgr.h"

namespace {

constexpr float kEntranceSeconds = 6;
constexpr float kSettledSeconds = 7;  // the snow lies thick by then
constexpr int kSnowTiles = 12;
constexpr Vec3 kFromStart{0, 0, -80};
constexpr std::string_view kKits[] = {"kitchen", "toytown"};

/// The whole land and its backdrop are seen on the road, not in the studio.
bool IsProp(const std::string& name) {
    return name != "land" && name != "backdrop" && name != "camera";
}

void AddKitProps(Playtest& game, Gallery& gallery) {
    for (const std::string_view kit : kKits) {
        const std::string folder(kit);
        for (const std::string& name : Content::Names("templates/" + folder, ".json")) {
            if (!IsProp(name)) {
                continue;
            }
            gallery.Add("kits/" + folder + "/" + name, [&] {
                Studio studio(game, folder + "/" + name);
                studio.FitPose();
                return studio.TakePicture({});
            });
        }
    }
}

/// The first chapter's road, its land and landmarks swapped for those of a kit.
void DriveOnto(Playtest& game, const std::string& kit) {
    ChapterStart().Run(game);
    // The story would stand in front of the road.
    InitSet::self->beCancleDialog = true;
    InitSet::self->beCancleTeach = true;
    World::Find("Land")->Hide();
    World::Find("Landmarks")->Hide();
    Json arguments = Json::MakeObject();
    arguments.Set("length", 1100);
    Templates::Build(kit + "/land", arguments);
    game.RunFor(kEntranceSeconds);
}

void Kitchen(Playtest& game) {
    DriveOnto(game, "kitchen");
}

void SnowyToyTown(Playtest& game) {
    DriveOnto(game, "toytown");
    WeatherMgr::Instance->SetWeather(weatherType::Snow, kSnowTiles, kFromStart);
    game.RunFor(kSettledSeconds);
}

const GallerySection kKitProps("kits", AddKitProps);
const LivePanel kKitchen("kit_kitchen", Kitchen);
const LivePanel kToyTown("kit_toytown", SnowyToyTown);

}  // namespace
