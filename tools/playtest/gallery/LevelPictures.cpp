#include "framework/ui/UiMgr.h"
#include "playtest/ChapterStart.h"
#include "playtest/gallery/LivePanel.h"
#include "shop/roles/PanelTryUseRole.h"
#include "state/Data.h"

namespace {

constexpr float kEntranceSeconds = 6;

void EnterLevel(Playtest& game) {
    ChapterStart().Run(game);
    game.RunFor(kEntranceSeconds);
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
const LivePanel kHud("GamePanel", EnterLevel);
const LivePanel kKillMovie("PanelKillVideo", OverLevel("PanelKillVideo"));
const LivePanel kTransformMovie("PanelTransformVideo", OverLevel("PanelTransformVideo"));

}  // namespace
