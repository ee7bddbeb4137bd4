#include "engine/scene/World.h"
#include "flow/fly/SteerHint.h"
#include "playtest/bot/tactics/FlySky.h"

namespace {

/// Leaves the plane to fly where it will until the HUD's finger shows him that it is dragged; from then on he steers
/// it as the bot does, at half its pace.
class SteerOnceShown : public Tactic {
public:
    Turn Act(Hands& hands) override {
        hasSeenHint = hasSeenHint || IsHintShown();
        return hasSeenHint ? steering.Act(hands) : Turn::Pass;
    }

private:
    static bool IsHintShown() {
        for (const Ref<SteerHint>& shower : World::All<SteerHint>()) {
            if (shower->hint && shower->hint->IsShown()) {
                return true;
            }
        }
        return false;
    }

    bool hasSeenHint = false;
    FlySky steering{FlySky::kSkilledStepPerFrame / 2};
};

const Tactic::Entry<SteerOnceShown> kEntry(Tactic::Rank::Flight, "steer once shown", Tactic::Style::Newcomer);

}  // namespace
