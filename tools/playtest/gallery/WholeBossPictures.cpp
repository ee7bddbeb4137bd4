#include <array>
#include <string>

#include "playtest/Gallery.h"
#include "playtest/Playtest.h"
#include "playtest/Studio.h"

namespace {

/// Long enough for the pigs to settle in their seats.
constexpr float kSettleSeconds = 1;

constexpr std::array kBosses = {"BossShoePig", "BossXunkai", "bossfly/BossFly"};

/// The later bosses as a fight zone sends them: each template whole, with its riders and its effects.
void AddBosses(Playtest& game, Gallery& gallery) {
    for (const std::string name : kBosses) {
        gallery.Add("bosses/" + name, [&game, name] {
            Studio studio(game, "bosses/" + name);
            studio.Subject().Show();
            game.RunFor(kSettleSeconds);
            studio.FitPose();
            return studio.TakePicture({});
        });
    }
}

const GallerySection kWholeBosses("whole bosses", AddBosses);

}  // namespace
