#include <array>
#include <string>
#include <string_view>

#include "playtest/Gallery.h"
#include "playtest/Playtest.h"
#include "playtest/Studio.h"

namespace {

/// Long enough for the pigs to settle in their seats.
constexpr float kSettleSeconds = 1;

constexpr std::array kBosses = {"BossShoePig", "BossXunkai", "bossfly/BossFly"};

/// The junk king's root faces the tank, so the game sees his other side.
float YawOf(std::string_view name) {
    constexpr float kFacingTheTank = -70;
    return name == "bossfly/BossFly" ? kFacingTheTank : ViewAngle{}.yaw;
}

/// The later bosses as a fight zone sends them: each template whole, with its riders and its effects.
void AddBosses(Playtest& game, Gallery& gallery) {
    for (const std::string name : kBosses) {
        gallery.Add("bosses/" + name, [&game, name] {
            Studio studio(game, "bosses/" + name);
            studio.Subject().Show();
            game.RunFor(kSettleSeconds);
            studio.FitPose();
            return studio.TakePicture({.yaw = YawOf(name)});
        });
    }
}

const GallerySection kWholeBosses("whole bosses", AddBosses);

}  // namespace
