#include "engine/animation/Animator.h"
#include "engine/content/Content.h"
#include "engine/core/Strings.h"
#include "playtest/Gallery.h"
#include "playtest/Playtest.h"
#include "playtest/Studio.h"

namespace {

/// A pose of the fly mode's fliers: a state of their animator, and how far into it the picture is taken.
struct FlierPose {
    std::string name;
    int state = 0;
    float seconds = 0;
};

// The values of "StateI" that the fliers' animator plays.
const std::vector<FlierPose> kPoses{{"move", 3, 0.5f}, {"hurt", 4, 0.08f}, {"attack", 15, 0.5f}};

/// Only the fliers themselves; their paths, shots, attacks and throwers are no pictures.
bool IsFlier(const std::string& name) {
    return !name.starts_with("paths/") && name != "base" && name != "eye_attack" && name != "eye_shot" &&
           name != "thrower";
}

void AddFliers(Playtest& game, Gallery& gallery) {
    for (const std::string& name : Content::Names("templates/flyers", ".json")) {
        if (!IsFlier(name)) {
            continue;
        }
        for (const FlierPose& pose : kPoses) {
            gallery.Add("flyers/" + name + "/" + pose.name, [&] {
                Studio studio(game, "flyers/" + name);
                studio.Subject().Show();
                const Ref<Animator> animator = studio.Subject().GetInChildren<Animator>();
                if (animator && (pose.state != 15 || animator->HasState("Attack0"))) {
                    animator->SetInteger("StateI", pose.state);
                }
                game.RunFor(pose.seconds);
                studio.FitPose();
                return studio.TakePicture({});
            });
        }
    }
}

const GallerySection kFliers("flyers", AddFliers);

}  // namespace
