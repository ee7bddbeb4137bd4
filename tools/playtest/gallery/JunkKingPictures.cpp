/*
 * Adds one studio picture of the BossFly template for each entry of a pose table. Each picture
 * gets a Studio of its own, so no pose carries over into the next. Photograph freezes the animator
 * in the wanted state, lets the game run briefly, and fits the view to the pose before taking the
 * picture.
 */
#include "engine/animation/Animator.h"
#include "playtest/Gallery.h"
#include "playtest/Playtest.h"
#include "playtest/Studio.h"

namespace {

struct Pose {
    const char* state;
    float time;
};

// The car, the robot's taunt and lift-off, and the sky's wind-up, volleys, throw and fall.
constexpr Pose kJunkKingPoses[] = {
    {"Move", 0.3f},      {"Transform", 0.6f}, {"Provocation", 0.5f}, {"LandGas", 0.6f},
    {"SkyGas_02", 0.3f}, {"Escape", 0.2f},    {"AttackStart", 0.5f}, {"Attack0", 0.45f},
    {"Attack1", 0.5f},   {"Attack2", 0.5f},   {"Happy", 0.4f},       {"DeadReady2", 0.3f},
};

Bitmap Photograph(Playtest& game, const Pose& pose) {
    Studio studio(game, "bosses/bossfly/BossFly");
    const Ref<Animator> animator = studio.Subject().GetInChildren<Animator>();
    // At speed 0 the state holds the table's time while the game runs on below.
    animator->speed = 0;
    animator->Play(pose.state, pose.time);
    game.RunFor(0.05f);
    studio.FitPose();
    return studio.TakePicture({});
}

void AddJunkKing(Playtest& game, Gallery& gallery) {
    for (const Pose& pose : kJunkKingPoses) {
        // Two decimals, as in "Move-0.30": poses of one state need times that still differ after
        // rounding.
        const std::string name = fmt::format("bosses/BossFly/{}-{:.2f}", pose.state, pose.time);
        gallery.Add(name, [&game, pose] { return Photograph(game, pose); });
    }
}

const GallerySection kJunkKing("junk king", AddJunkKing);

}  // namespace
