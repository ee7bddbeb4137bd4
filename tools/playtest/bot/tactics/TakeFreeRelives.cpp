#include "flow/teach/PanelTeach.h"
#include "hud/relive/PanelGameRelive.h"
#include "playtest/bot/Tactic.h"

namespace {

/// Follows the lesson that makes a relive free, and gives up rather than pay for one.
class TakeFreeRelives : public Tactic {
    Turn Act(Hands& hands) override {
        if (!PanelGameRelive::bePanelActive()) {
            return Turn::Pass;
        }
        const PanelGameRelive& offer = *PanelGameRelive::self;
        if (PanelTeach::bePanelActive() && PanelTeach::self->teachEnum == TeachEnum::Teach_Dead_UP) {
            hands.Tap(*offer.btnUpLv);
        } else {
            hands.Tap(offer.beFreeRepair ? *offer.btnRepair : *offer.btnBack);
        }
        return Turn::Keep;
    }
};

const Tactic::Entry<TakeFreeRelives> kEntry(Tactic::Rank::Panel, "take free relives");

}  // namespace
