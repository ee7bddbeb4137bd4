#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "playtest/bot/Swipe.h"
#include "playtest/bot/Tactic.h"
#include "world/mechanisms/SeesawManager.h"

namespace {

/// Once the tank stands on a seesaw, swipes across the chain that holds its ball, and waits for the throw.
class CutChains : public Tactic {
public:
    Turn Act(Hands& hands) override {
        const Ref<SeesawManager> seesaw = ReadySeesaw();
        if (!seesaw) {
            swipe.Reset();
            return Turn::Pass;
        }
        swipe.Through(hands, Vec2(Camera::Main()->WorldToScreenPoint(seesaw->chainPoint[1]->Position())));
        return Turn::Keep;
    }

private:
    static Ref<SeesawManager> ReadySeesaw() {
        for (const Ref<SeesawManager>& seesaw : World::All<SeesawManager>()) {
            if (seesaw->isCanCut && !seesaw->isUseSeesaw && seesaw->chainPoint[1]->IsShown()) {
                return seesaw;
            }
        }
        return nullptr;
    }

    Swipe swipe{20, 160};
};

const Tactic::Entry<CutChains> kEntry(Tactic::Rank::Mechanism, "cut chains");

}  // namespace
