/*
 * Adds a side view of a monster for each entry of a table of animation moments. Photograph loads
 * the monster's template into a fresh Studio, puts its animator at the wanted time, and only then
 * fits the view, since the pose decides how much room the monster takes.
 */
#include "engine/animation/Animator.h"
#include "playtest/Gallery.h"
#include "playtest/Playtest.h"
#include "playtest/Studio.h"

namespace {

/// A monster in the moment of one of its own states, seen from the side as the game sees it.
struct Moment {
    // The template's name below "monsters/", and the first half of the picture's name.
    const char* monster;
    const char* state;
    float time;  // in the state, normalised
};

constexpr Moment kMoments[] = {
    {"dasher", "Dash", 0.3f},
    {"dasher", "Roar", 0.6f},
    {"icefox", "Attack0", 0.5f},
    {"icefox", "Laugh", 0.4f},
    {"mole", "Walk", 0.2f},
    {"mole", "Enter", 0.35f},
    {"wasp", "Attack0", 0.5f},
    {"bat", "Attack0", 0.5f},
    {"yarn_chick", "Walk", 0.3f},
    {"drummer", "Attack0", 0.3f},
    {"flag_soldier", "Walk", 0.3f},
    {"flag_captain", "Walk", 0.3f},
    {"flag_follower", "Walk", 0.3f},
    {"mouse", "Explode", 0.7f},
    {"mouse", "Dead", 0.9f},
    {"shield_guard", "Attack1", 0.55f},
    {"shield_guard", "ShieldBreak", 0.25f},
    {"shield_guard", "MoveAttack", 0.3f},
    {"toy_plane", "Attack0", 0.6f},
};

Bitmap Photograph(Playtest& game, const Moment& moment) {
    Studio studio(game, std::string("monsters/") + moment.monster);
    game.RunFor(0);
    Animator& animator = *studio.Subject().GetInChildren<Animator>();
    animator.Play(moment.state, moment.time);
    // A step of no time leaves the moment where Play put it: the mole's "Enter" stays at 0.35.
    animator.Step(0);
    studio.FitPose();
    return studio.TakePicture({.yaw = 90, .pitch = 10});
}

void AddMonsters(Playtest& game, Gallery& gallery) {
    for (const Moment& moment : kMoments) {
        // The time is not part of the name, as in "monsters/mole_Enter", so a second moment of the
        // same monster and state would need a name of its own.
        gallery.Add(std::string("monsters/") + moment.monster + "_" + moment.state,
                    [&] { return Photograph(game, moment); });
    }
}

const GallerySection kMonsters("monsters", AddMonsters);

}  // namespace
