#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "playtest/bot/Tactic.h"
#include "world/mechanisms/SeesawManager.h"

namespace {

/// Once the tank stands on a seesaw, swipes across the chain that holds its ball, and waits for the throw.
class CutChains : public Tactic {
public:
    Turn Act(Hands& hands) override {
        const Ref<SeesawManager> seesaw = ReadySeesaw();
        if (!seesaw) {
            frame = 0;
            return Turn::Pass;
        }
        if (frame < kSwipeFrames) {
            hands.Touch(SwipePoint(*seesaw));
        }
        frame = frame < kSwipeFrames + kRestFrames ? frame + 1 : 0;
        return Turn::Keep;
    }

private:
    static constexpr int kSwipeFrames = 20;
    static constexpr int kRestFrames = 4;      // with the finger up, so that the cut is read
    static constexpr float kSwipeWidth = 160;  // pixels

    static Ref<SeesawManager> ReadySeesaw() {
        for (const Ref<SeesawManager>& seesaw : World::All<SeesawManager>()) {
            if (seesaw->isCanCut && !seesaw->isUseSeesaw && seesaw->chainPoint[1]->IsShown()) {
                return seesaw;
            }
        }
        return nullptr;
    }

    /// From the left of the holding link to its right.
    Vec2 SwipePoint(const SeesawManager& seesaw) const {
        const Vec3 link = Camera::Main()->WorldToScreenPoint(seesaw.chainPoint[1]->Position());
        const float share = static_cast<float>(frame) / (kSwipeFrames - 1);
        return {link.x + (share - 0.5f) * kSwipeWidth, link.y};
    }

    int frame = 0;
};

const Tactic::Entry<CutChains> kEntry(Tactic::Rank::Mechanism, "cut chains");

}  // namespace
