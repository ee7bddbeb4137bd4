/*
 * Looks in each frame for an uncut rope near the tank and draws a swipe through its middle as the
 * main camera shows it. While there is one, later tactics get no turn and so cannot pull the
 * pointer out of the stroke.
 */
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "player/tank/Player.h"
#include "playtest/bot/Swipe.h"
#include "playtest/bot/Tactic.h"
#include "world/rope/Rope2.h"

namespace {

/// Swipes across a whole rope once the tank is near it, from left to right through its middle.
class CutRopes : public Tactic {
public:
    Turn Act(Hands& hands) override {
        const Ref<Rope2> rope = NearWholeRope();
        if (!rope) {
            swipe.Reset();
            return Turn::Pass;
        }
        const Vec3 middle = (rope->PointA->Position() + rope->PointB->Position()) * 0.5f;
        swipe.Through(hands, Vec2(Camera::Main()->WorldToScreenPoint(middle)));
        return Turn::Keep;
    }

private:
    static constexpr float kReach = 30;  // along the road, from the tank

    static Ref<Rope2> NearWholeRope() {
        if (!Player::self || !Camera::Main()) {
            return nullptr;
        }
        const float tankZ = Player::self->Owner().Position().z;
        for (const Ref<Rope2>& rope : World::All<Rope2>()) {
            // The distance is absolute, so a rope up to 30 behind the tank counts as well.
            if (rope->PointA && IsWhole(*rope) && std::abs(rope->PointA->Position().z - tankZ) < kReach) {
                return rope;
            }
        }
        return nullptr;
    }

    static bool IsWhole(const Rope2& rope) {
        // all_of is true for an empty list, so a rope that has no joints must be ruled out first.
        return !rope.joints.empty() &&
               std::ranges::all_of(rope.joints, [](const Ref<Object>& joint) { return joint && joint->IsShown(); });
    }

    // Twelve frames for 220 pixels, which is 20 pixels from one frame to the next.
    Swipe swipe{12, 220};
};

const Tactic::Entry<CutRopes> kEntry(Tactic::Rank::Mechanism, "cut ropes");

}  // namespace
