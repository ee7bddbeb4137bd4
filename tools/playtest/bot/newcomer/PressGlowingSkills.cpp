/*
 * Matches the glow's position against the skill buttons and taps the one beneath it.
 */
#include "engine/scene/Object.h"
#include "hud/GamePanel.h"
#include "playtest/bot/Tactic.h"

namespace {

/// Presses the skill button that the HUD's glow sits on.
class PressGlowingSkills : public Tactic {
    Turn Act(Hands& hands) override {
        if (!GamePanel::bePanelActive() || !GamePanel::self->skillTipAni->IsShown()) {
            return Turn::Pass;
        }
        if (const Ref<Object> button = GlowingButton(*GamePanel::self)) {
            // The result can be ignored: while the pointer is still down from the last tap, Tap
            // refuses, and a later frame tries again.
            hands.Tap(*button);
        }
        // Passes even after a tap, so that later tactics can still act in this frame.
        return Turn::Pass;
    }

    static Ref<Object> GlowingButton(const GamePanel& hud) {
        const Vec3 glow = hud.skillTipAni->Position();
        for (const Ref<Object>& button : hud.playerSkillBtn) {
            if (button->IsShown() && Near(button->Position(), glow)) {
                return button;
            }
        }
        return nullptr;
    }
};

const Tactic::Entry<PressGlowingSkills> kEntry(Tactic::Rank::Skill, "press glowing skills", Tactic::Style::Newcomer);

}  // namespace
