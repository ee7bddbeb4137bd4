#include "playtest/bot/Tactic.h"
#include "shop/roles/PanelTryUseRole.h"

namespace {

/// Takes every role that is offered on trial.
class AcceptTrial : public Tactic {
    Turn Act(Hands& hands) override {
        if (!PanelTryUseRole::bePanelActive() || PanelTryUseRole::self->buyRole) {
            return Turn::Pass;
        }
        // The server chooses which of the two layouts is shown.
        const PanelTryUseRole& panel = *PanelTryUseRole::self;
        hands.Tap(panel.btnTry_YG->IsShown() ? *panel.btnTry_YG : *panel.btnTry_KS);
        return Turn::Keep;
    }
};

const Tactic::Entry<AcceptTrial> kEntry(Tactic::Rank::Panel, "accept a trial");

}  // namespace
