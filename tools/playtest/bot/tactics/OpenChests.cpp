#include "hud/settle/PanelEndLessGetTreasure.h"
#include "playtest/bot/Tactic.h"

namespace {

/// Lets a chest open and close by itself, and claims the role that one gives away.
class OpenChests : public Tactic {
    Turn Act(Hands& hands) override {
        if (!PanelEndLessGetTreasure::bePanelActive()) {
            return Turn::Pass;
        }
        const PanelEndLessGetTreasure& chest = *PanelEndLessGetTreasure::self;
        if (chest.GetRoleTF->IsActive()) {
            hands.Tap(*chest.GetRoleTF->Find("Claim"));
        }
        return Turn::Keep;
    }
};

const Tactic::Entry<OpenChests> kEntry(Tactic::Rank::Panel, "open chests");

}  // namespace
