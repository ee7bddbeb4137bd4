/*
 * Registers the chapter map and the panels that open over it; OverMap opens the map before it runs
 * the panel's own opener.
 */
#include "menus/chapters/PanelLevelGoalEndLess.h"
#include "menus/chapters/PanelSelectChapter.h"
#include "playtest/gallery/LivePanel.h"
#include "shop/prompts/PanelHeartTips.h"
#include "shop/prompts/PanelRMBTips.h"
#include "state/EnargyMgr.h"

namespace {

LivePanel::Opener OverMap(std::function<void()> open) {
    // The function is captured by copy, because the opener runs after OverMap has returned.
    return [open](Playtest&) {
        PanelSelectChapter::OpenPanel(true);
        open();
    };
}

void RunOutOfEnergy() {
    // Spends one unit at a time until updateEnargy refuses, so the prompt opens with none left to
    // spend.
    while (EnargyMgr::self->updateEnargy(1)) {
    }
    PanelHeartTips::OpenPanel();
}

const LivePanel kMap("PanelSelectChapter", OverMap([] {}));
const LivePanel kGoal("Panellevelgoal", OverMap([] { PanelSelectChapter::ShowGoalOf(0); }));
const LivePanel kEndlessGoal("PanelEndLessGoal", OverMap([] { PanelLevelGoalEndLess::OpenPanel(); }));
const LivePanel kShortOfCoins("PanelRMBTips", OverMap([] { PanelRMBTips::OpenPanel(Constants::COIN, false); }));
const LivePanel kShortOfEnergy("PanelheartTips", OverMap(RunOutOfEnergy));

}  // namespace
