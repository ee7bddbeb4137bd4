#include "engine/animation/Animator.h"
#include "playtest/Gallery.h"
#include "playtest/Playtest.h"
#include "playtest/Studio.h"

namespace {

/// A moment of one of the boss's states.
struct Pose {
    const char* state;
    float time;
};

// The wind-up and the blow of each attack, and the moments in between that a player must read.
constexpr Pose kFatKingPoses[] = {
    {"Idle", 0.3f},    {"Attack0", 0.55f}, {"Attack0", 0.7f}, {"Roar", 0.6f}, {"MoveToAttack", 0.5f}, {"Attack1", 0.4f},
    {"Attack1", 0.6f}, {"Laugh", 0.5f},    {"Up", 0.6f},      {"Down", 0.6f}, {"LandUp", 0.1f},       {"Dead", 0.9f},
};

Bitmap Photograph(Playtest& game, const std::string& templateName, const Pose& pose) {
    Studio studio(game, templateName);
    const Ref<Animator> animator = studio.Subject().GetInChildren<Animator>();
    animator->speed = 0;
    animator->Play(pose.state, pose.time);
    game.RunFor(0.05f);
    studio.FitPose();
    return studio.TakePicture({});
}

void AddBosses(Playtest& game, Gallery& gallery) {
    for (const Pose& pose : kFatKingPoses) {
        const std::string name = fmt::format("bosses/BOSS_vrk/{}-{:.2f}", pose.state, pose.time);
        gallery.Add(name, [&game, pose] { return Photograph(game, "bosses/BOSS_vrk", pose); });
    }
}

const GallerySection kBosses("bosses", AddBosses);

}  // namespace
