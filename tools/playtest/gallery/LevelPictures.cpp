#include "framework/ui/UiMgr.h"
#include "hud/GamePanel.h"
#include "playtest/ChapterStart.h"
#include "playtest/gallery/LivePanel.h"
#include "shop/roles/PanelTryUseRole.h"
#include "state/Data.h"

namespace {

void EnterLevel(Playtest& game) {
    LivePanel::StartLevel(game);
}

LivePanel::Opener OverLevel(std::string panel) {
    return [panel](Playtest& game) {
        EnterLevel(game);
        UiMgr::self->OpenPanel(panel, {}, false);
    };
}

void OfferTrial(Playtest& game) {
    EnterLevel(game);
    PanelTryUseRole::OpenPanel(RoleType::T_Tank, Data::DragonID, false, false, {});
}

const LivePanel kTrial("PanelTryUseRole", OfferTrial);
/// The back key pauses the level, and the next level would show the dialog again.
void ClosePause(Playtest&) {
    if (GamePanel::self->stopPanel->IsActive()) {
        GamePanel::self->continueGame();
    }
}

const LivePanel kHud("GamePanel", EnterLevel, ClosePause);
const LivePanel kKillMovie("PanelKillVideo", OverLevel("PanelKillVideo"));
const LivePanel kTransformMovie("PanelTransformVideo", OverLevel("PanelTransformVideo"));

}  // namespace
