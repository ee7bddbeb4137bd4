#include "playtest/bot/Tactic.h"
#include "shop/roles/PanelTryUseRole.h"

namespace {

/// Takes every role that is offered on trial.
class AcceptTrial : public Tactic {
    Turn Act(Hands& hands) override {
        if (!PanelTryUseRole::bePanelActive()) {
            return Turn::Pass;
        }
        hands.Tap(*PanelTryUseRole::self->btnTry_YG);
        return Turn::Keep;
    }
};

const Tactic::Entry<AcceptTrial> kEntry(Tactic::Rank::Panel, "accept a trial");

}  // namespace
