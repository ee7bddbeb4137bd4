#include "engine/render/Model.h"
#include "engine/scene/Templates.h"
#include "engine/scene/World.h"
#include "flow/boot/InitSet.h"
#include "player/tank/Player.h"
#include "playtest/ChapterStart.h"
#include "playtest/gallery/LivePanel.h"
#include "world/weather/WeatherMgr.h"

namespace {

constexpr float kEntranceSeconds = 6;
constexpr float kSettledSeconds = 7;  // the snow lies thick by then
constexpr int kTiles = 12;
constexpr Vec3 kFromStart{0, 0, -80};
constexpr float kHangSeconds = 2;  // for a chain to settle
constexpr float kRopeAhead = 32;

void EnterLevel(Playtest& game) {
    ChapterStart().Run(game);
    // The story would stand in front of the road.
    InitSet::self->beCancleDialog = true;
    InitSet::self->beCancleTeach = true;
    game.RunFor(kEntranceSeconds);
}

/// The first chapter's road under a weather, as a chapter of that weather would have it.
LivePanel::Opener Under(weatherType type) {
    return [type](Playtest& game) {
        EnterLevel(game);
        // A snowy chapter dresses its land in the material that snow covers.
        World::Find("Land")->GetOrAdd<Model>()->materials = {Material::Load("scenery")};
        WeatherMgr::Instance->SetWeather(type, kTiles, kFromStart);
        game.RunFor(kSettledSeconds);
    };
}

/// A weight on its chain across the road, ahead of the tank.
void HangRope(Playtest& game) {
    EnterLevel(game);
    const float z = Player::self->Owner().Position().z + kRopeAhead;
    Templates::Build("world/rope", Json())->SetPosition({0, 0, z});
    game.RunFor(kHangSeconds);
}

const LivePanel kRope("world_rope", HangRope);
const LivePanel kRain("weather_rain", Under(weatherType::Rain));
const LivePanel kSnow("weather_snow", Under(weatherType::Snow));
const LivePanel kLeaves("weather_leaves", Under(weatherType::Leaf));

}  // namespace
