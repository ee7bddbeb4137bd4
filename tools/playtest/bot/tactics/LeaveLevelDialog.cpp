#include "flow/teach/PanelTeach.h"
#include "menus/roles/PanelUpdate.h"
#include "playtest/bot/Tactic.h"

namespace {

/// Takes the free level that the level-up dialog may offer, buys none, and closes it.
class LeaveLevelDialog : public Tactic {
    Turn Act(Hands& hands) override {
        if (!PanelUpdate::bePanelActive()) {
            return Turn::Pass;
        }
        const PanelUpdate& dialog = *PanelUpdate::self;
        const bool isTaught = PanelTeach::bePanelActive() && PanelTeach::self->teachEnum == TeachEnum::Teach_FreeUp;
        hands.Tap(isTaught ? *dialog.btnUPLV : *dialog.btnBack);
        return Turn::Keep;
    }
};

const Tactic::Entry<LeaveLevelDialog> kEntry(Tactic::Rank::Panel, "leave the level-up dialog");

}  // namespace
