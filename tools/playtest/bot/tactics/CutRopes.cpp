#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "player/tank/Player.h"
#include "playtest/bot/Tactic.h"
#include "world/rope/Rope2.h"

namespace {

/// Swipes across a whole rope once the tank is near it, from left to right through its middle.
class CutRopes : public Tactic {
public:
    Turn Act(Hands& hands) override {
        const Ref<Rope2> rope = NearWholeRope();
        if (!rope) {
            frame = 0;
            return Turn::Pass;
        }
        if (frame < kSwipeFrames) {
            hands.Touch(SwipePoint(*rope));
        }
        frame = frame < kSwipeFrames + kRestFrames ? frame + 1 : 0;
        return Turn::Keep;
    }

private:
    static constexpr int kSwipeFrames = 12;
    static constexpr int kRestFrames = 4;      // with the finger up, so that the cut is read
    static constexpr float kSwipeWidth = 220;  // pixels
    static constexpr float kReach = 30;        // along the road, from the tank

    static Ref<Rope2> NearWholeRope() {
        if (!Player::self || !Camera::Main()) {
            return nullptr;
        }
        const float tankZ = Player::self->Owner().Position().z;
        for (const Ref<Rope2>& rope : World::All<Rope2>()) {
            if (rope->PointA && IsWhole(*rope) && std::abs(rope->PointA->Position().z - tankZ) < kReach) {
                return rope;
            }
        }
        return nullptr;
    }

    static bool IsWhole(const Rope2& rope) {
        return !rope.joints.empty() &&
               std::ranges::all_of(rope.joints, [](const Ref<Object>& joint) { return joint && joint->IsShown(); });
    }

    Vec2 SwipePoint(const Rope2& rope) const {
        const Camera& camera = *Camera::Main();
        const Vec3 middle = (rope.PointA->Position() + rope.PointB->Position()) * 0.5f;
        const Vec3 onScreen = camera.WorldToScreenPoint(middle);
        const float share = static_cast<float>(frame) / (kSwipeFrames - 1);
        return {onScreen.x + (share - 0.5f) * kSwipeWidth, onScreen.y};
    }

    int frame = 0;
};

const Tactic::Entry<CutRopes> kEntry(Tactic::Rank::Mechanism, "cut ropes");

}  // namespace
