#include <span>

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

/// A boss's template, and the moments of it that the gallery shows.
struct PosedBoss {
    const char* templateName;
    const char* pictureName;
    std::span<const Pose> poses;
};

// The wind-up and the blow of each attack, and the moments in between that a player must read.
constexpr Pose kFatKingPoses[] = {
    {"Idle", 0.3f},    {"Attack0", 0.55f}, {"Attack0", 0.7f}, {"Roar", 0.6f}, {"MoveToAttack", 0.5f}, {"Attack1", 0.4f},
    {"Attack1", 0.6f}, {"Laugh", 0.5f},    {"Up", 0.6f},      {"Down", 0.6f}, {"LandUp", 0.1f},       {"Dead", 0.9f},
};

// The car, the robot's taunt and lift-off, and the sky's wind-up, volleys, throw and fall.
constexpr Pose kJunkKingPoses[] = {
    {"Move", 0.3f},      {"Transform", 0.6f}, {"Provocation", 0.5f}, {"LandGas", 0.6f},
    {"SkyGas_02", 0.3f}, {"Escape", 0.2f},    {"AttackStart", 0.5f}, {"Attack0", 0.45f},
    {"Attack1", 0.5f},   {"Attack2", 0.5f},   {"Happy", 0.4f},       {"DeadReady2", 0.3f},
};

constexpr PosedBoss kPosedBosses[] = {
    {"bosses/BOSS_vrk", "bosses/BOSS_vrk", kFatKingPoses},
    {"bosses/bossfly/BossFly", "bosses/BossFly", kJunkKingPoses},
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
    for (const PosedBoss& boss : kPosedBosses) {
        for (const Pose& pose : boss.poses) {
            const std::string name = fmt::format("{}/{}-{:.2f}", boss.pictureName, pose.state, pose.time);
            const std::string templateName = boss.templateName;
            gallery.Add(name, [&game, templateName, pose] { return Photograph(game, templateName, pose); });
        }
    }
}

const GallerySection kBosses("bosses", AddBosses);

}  // namespace
