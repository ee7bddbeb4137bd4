/*
 * Finds a cut hint that is shown and swipes through its place on the screen, frame after frame,
 * until it is hidden.
 */
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "framework/ui/UiMgr.h"
#include "hud/widgets/CutHint.h"
#include "playtest/bot/Swipe.h"
#include "playtest/bot/Tactic.h"

namespace {

/// Swipes across the chain where the HUD's finger shows him to, while it shows.
class FollowCutHint : public Tactic {
public:
    Turn Act(Hands& hands) override {
        const Ref<Object> hint = ShownHint();
        if (!hint || !UiMgr::self || !UiMgr::self->UICamera) {
            // Without this, the next hint would be met in the middle of a stroke.
            swipe.Reset();
            return Turn::Pass;
        }
        // The hint belongs to the HUD, so the UI camera places it and not the scene's.
        swipe.Through(hands, Vec2(UiMgr::self->UICamera->WorldToScreenPoint(hint->Position())));
        return Turn::Keep;
    }

private:
    static Ref<Object> ShownHint() {
        for (const Ref<CutHint>& shower : World::All<CutHint>()) {
            if (shower->hint && shower->hint->IsShown()) {
                return shower->hint;
            }
        }
        return nullptr;
    }

    Swipe swipe{12, 200};
};

const Tactic::Entry<FollowCutHint> kEntry(Tactic::Rank::Mechanism, "follow the cut hint", Tactic::Style::Newcomer);

}  // namespace
