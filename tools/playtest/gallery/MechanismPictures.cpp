#include "engine/content/Content.h"
#include "engine/render/Drawable.h"
#include "engine/scene/Templates.h"
#include "playtest/Gallery.h"
#include "playtest/Playtest.h"
#include "playtest/Studio.h"

namespace {

/// Long enough for a cage to rise and its animal to start struggling.
constexpr float kSettleSeconds = 1.2f;

/// The level's mechanisms as a chapter places them: each template whole, with its models and its effects.
void AddMechanisms(Playtest& game, Gallery& gallery) {
    for (const std::string& name : Content::Names("templates/world", ".json")) {
        // Triggers that only move the camera or start the weather have nothing to show.
        if (!Templates::Get("world/" + name).GetInChildren<Drawable>(Hidden::Include)) {
            continue;
        }
        gallery.Add("mechanisms/" + name, [&] {
            Studio studio(game, "world/" + name);
            studio.Subject().Show();
            game.RunFor(kSettleSeconds);
            studio.FitPose();
            return studio.TakePicture({});
        });
    }
}

const GallerySection kMechanisms("mechanisms", AddMechanisms);

}  // namespace
