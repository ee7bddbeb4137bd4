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

/// A boss's template, and the moments of it that the gallery shows, from where the game's camera sees it.
struct PosedBoss {
    const char* templateName;
    const char* pictureName;
    std::span<const Pose> poses;
    float yaw = ViewAngle{}.yaw;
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

// His flight, the wind-up, the spit, the cough, the laugh and the sneeze, a flinch and the burst.
constexpr Pose kVirusLordPoses[] = {
    {"SkyMove", 0.3f},  {"AttackStart", 0.6f}, {"Attack0", 0.45f}, {"Attack1", 0.25f}, {"Happy", 0.4f},
    {"Attack2", 0.34f}, {"Attack2", 0.5f},     {"Hurt", 0.15f},    {"Dead", 0.8f},
};

constexpr PosedBoss kPosedBosses[] = {
    {"bosses/BOSS_vrk", "bosses/BOSS_vrk", kFatKingPoses},
    // His model is turned a little towards the camera, so that his face shows.
    {"bosses/bossfly/BossFly", "bosses/BossFly", kJunkKingPoses, -70},
    // He flies turned about, so the camera sees his other side.
    {"bosses/virus/Virus", "bosses/Virus", kVirusLordPoses, 270},
};

Bitmap Photograph(Playtest& game, const std::string& templateName, const Pose& pose, float yaw) {
    Studio studio(game, templateName);
    const Ref<Animator> animator = studio.Subject().GetInChildren<Animator>();
    animator->speed = 0;
    animator->Play(pose.state, pose.time);
    game.RunFor(0.05f);
    studio.FitPose();
    return studio.TakePicture({.yaw = yaw});
}

void AddBosses(Playtest& game, Gallery& gallery) {
    for (const PosedBoss& boss : kPosedBosses) {
        for (const Pose& pose : boss.poses) {
            const std::string name = fmt::format("{}/{}-{:.2f}", boss.pictureName, pose.state, pose.time);
            const std::string templateName = boss.templateName;
            const float yaw = boss.yaw;
            gallery.Add(name, [&game, templateName, pose, yaw] { return Photograph(game, templateName, pose, yaw); });
        }
    }
}

const GallerySection kBosses("bosses", AddBosses);

}  // namespace
