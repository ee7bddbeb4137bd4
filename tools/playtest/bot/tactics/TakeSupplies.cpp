#include "hud/settle/PanelSupply.h"
#include "playtest/bot/Tactic.h"
#include "state/items/ItemID.h"
#include "state/items/LItemManager.h"

namespace {

/// Takes a station's repair when it is free or the coins cover it, and turns down roles for money.
class TakeSupplies : public Tactic {
    Turn Act(Hands& hands) override {
        if (!PanelSupply::bePanelActive()) {
            return Turn::Pass;
        }
        const PanelSupply& station = *PanelSupply::self;
        if (station.initAni || station.beRepairRoleAni || !station.btnBack->IsShown()) {
            return Turn::Keep;
        }
        const bool affords = LItemManager::Instance().CountOf(Constants::COIN) >= station.repairCostNum;
        const bool repairs = station.beSupplyRepair && (station.beRepairFree || affords);
        hands.Tap(repairs ? *station.btnRepair : *station.btnBack);
        return Turn::Keep;
    }
};

const Tactic::Entry<TakeSupplies> kEntry(Tactic::Rank::Panel, "take supplies");

}  // namespace
