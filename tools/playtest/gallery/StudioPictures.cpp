/*
 * Adds a studio picture for every model, and for every panel that has no LivePanel of its own.
 * Both sections share Photograph, which differs only in how long it lets the subject settle: no
 * time for models, one second for panels.
 */
#include "engine/content/Content.h"
#include "engine/core/Strings.h"
#include "playtest/Gallery.h"
#include "playtest/Playtest.h"
#include "playtest/Studio.h"
#include "playtest/gallery/LivePanel.h"

namespace {

/// Long enough for a panel to slide in.
constexpr float kOpeningSeconds = 1;

Bitmap Photograph(Playtest& game, const std::string& templateName, float settleSeconds) {
    Studio studio(game, templateName);
    game.RunFor(settleSeconds);
    studio.FitPose();
    return studio.TakePicture({});
}

void AddModels(Playtest& game, Gallery& gallery) {
    for (const std::string& name : Content::Names("models", ".json")) {
        gallery.Add("models/" + name, [&] { return Photograph(game, "models/" + name, 0); });
    }
}

void AddPanels(Playtest& game, Gallery& gallery) {
    for (const std::string& name : Content::Names("panels", ".json")) {
        const std::string panel = Split(name, "/").Last();
        // The name without its folders is what LivePanels register under, so "a/b" is looked up as
        // "b". A match is left to the screens section, which keeps the name from being added
        // twice.
        if (!LivePanel::Exists(panel)) {
            gallery.Add(panel, [&] { return Photograph(game, name, kOpeningSeconds); });
        }
    }
}

const GallerySection kModels("models", AddModels);
const GallerySection kPanels("panels", AddPanels);

}  // namespace
