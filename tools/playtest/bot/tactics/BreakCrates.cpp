#include "engine/scene/World.h"
#include "player/tank/Player.h"
#include "playtest/bot/Tactic.h"
#include "state/Data.h"
#include "world/objects/Box.h"
#include "world/objects/DestroyObjScene.h"

namespace {

/// Shoots the crates that stand in the way, leaving the driving to others, and stands to shoot the scenery of a fight
/// against it until all of it lies still.
class BreakCrates : public Tactic {
    static constexpr float kReach = 30;

    Turn Act(Hands& hands) override {
        if (!Player::self || Player::self->isDead || Data::self->isGameWin) {
            return Turn::Pass;
        }
        if (IsSceneryInView()) {
            hands.Shoot();
            return Turn::Keep;
        }
        if (IsCrateAhead()) {
            hands.Shoot();
        }
        return Turn::Pass;
    }

    static bool IsSceneryInView() {
        return std::ranges::any_of(Data::self->curDestroyObj,
                                   [](const Ref<Biont>& scenery) { return scenery && scenery->GetBeInCamera(); });
    }

    static bool IsCrateAhead() {
        const float tankZ = Player::self->Owner().Position().z;
        for (const Ref<Box>& crate : World::All<Box>()) {
            const float ahead = crate->Owner().Position().z - tankZ;
            if (!crate->isDead && ahead > 0 && ahead < kReach && crate->GetBeInCamera()) {
                return true;
            }
        }
        return false;
    }
};

const Tactic::Entry<BreakCrates> kEntry(Tactic::Rank::Mechanism, "break crates");

}  // namespace
