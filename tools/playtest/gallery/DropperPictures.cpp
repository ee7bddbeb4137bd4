#include "engine/animation/Animator.h"
#include "playtest/Gallery.h"
#include "playtest/Playtest.h"
#include "playtest/Studio.h"

namespace {

/// A kind, the states of its arrival that show what sets it apart, and what it carries in the first few of them.
struct Arrival {
    const char* kind;
    std::vector<const char*> states;
    const char* carried = "";
    int carriedUntil = 0;
};

const std::vector<Arrival> kArrivals = {
    {"balloon_pig", {"Enter", "DownPre", "FlyDown", "Land", "Attack0"}, "Model/Lane/Balloon", 1},
    {"parachute", {"Born", "FlyDown", "Land", "Attack1"}, "Model/Lane/Chute", 2},
    {"guide_pig", {"出场", "Run", "受伤逃跑"}},
    {"airship", {"Fly"}},
};

/// Halfway through a state, with the parts that the state's behaviour would show.
Bitmap Photograph(Playtest& game, const Arrival& arrival, int stateIndex) {
    Studio studio(game, std::string("monsters/") + arrival.kind);
    studio.Subject().Show();
    if (const Ref<Object> carried = studio.Subject().Find(arrival.carried)) {
        carried->SetActive(stateIndex < arrival.carriedUntil);
    }
    Animator& animator = *studio.Subject().GetInChildren<Animator>();
    constexpr float kMidway = 0.5f;
    animator.Play(arrival.states[stateIndex], kMidway);
    animator.Step(0);
    game.RunFrame();
    studio.FitPose();
    return studio.TakePicture({});
}

/// The monsters that come from the air or run ahead of the tank, and the airship that drops them.
void AddDroppers(Playtest& game, Gallery& gallery) {
    for (const Arrival& arrival : kArrivals) {
        for (int i = 0; i < std::ssize(arrival.states); ++i) {
            gallery.Add(std::string("droppers/") + arrival.kind + "_" + arrival.states[i],
                        [&] { return Photograph(game, arrival, i); });
        }
    }
}

const GallerySection kDroppers("droppers", AddDroppers);

}  // namespace
