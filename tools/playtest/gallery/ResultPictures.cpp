/*
 * Registers the panels that end or interrupt a level. AtEndOfLevel wraps a plain function into an
 * opener that starts a level, calls the function and gives the panel time to reveal its contents.
 */
#include "flow/endless/EndLessModeMgr.h"
#include "hud/relive/PanelGameRelive.h"
#include "hud/relive/PanelGameRepair.h"
#include "hud/results/PanelEndLessSettle.h"
#include "hud/results/PanelGameFail.h"
#include "hud/results/PanelGameSuccess.h"
#include "player/tank/Player.h"
#include "playtest/ChapterStart.h"
#include "playtest/gallery/LivePanel.h"
#include "state/Data.h"

namespace {

constexpr float kRevealSeconds = 3;

LivePanel::Opener AtEndOfLevel(void (*open)()) {
    return [open](Playtest& game) {
        LivePanel::StartLevel(game);
        open();
        // LivePanel::Open runs two more seconds after the opener, so the picture comes five
        // seconds after the panel opens.
        game.RunFor(kRevealSeconds);
    };
}

void EndSampleRun() {
    EndLessModeMgr::Instance = Player::self->Owner().Add<EndLessModeMgr>();
    // Sample figures for the run, all in place before the settlement panel opens.
    EndLessModeMgr::Instance->moveDistance = 1286;
    EndLessModeMgr::Instance->waveNum = 12;
    Data::self->endLessRewardItemData = {2400, 6, 0};
    PanelEndLessSettle::OpenPanel();
}

const LivePanel kSuccess("PanelSuccess", AtEndOfLevel([] { PanelGameSuccess::OpenPanel(false); }));
const LivePanel kFail("PanelFail", AtEndOfLevel([] { PanelGameFail::OpenPanel(false); }));
const LivePanel kRun("PanelEndLessSettle", AtEndOfLevel(EndSampleRun));
const LivePanel kRelive("PanelGameRelive", AtEndOfLevel([] { PanelGameRelive::OpenPanel(); }));
// Opened without AtEndOfLevel, so no level is started for it.
const LivePanel kRepair("PanelGameRepair", [](Playtest&) { PanelGameRepair::OpenPanel(RoleType::T_Tank, 0); });

}  // namespace
