/*
 * Registers pictures that need a running level: the HUD, a trial offer and two movies. Each opener
 * first waits in LivePanel::StartLevel until the controls are given, then opens its panel over the
 * level. The movies also pass a closer, which LivePanel::PutAway runs after the picture.
 */
#include "framework/ui/UiMgr.h"
#include "playtest/ChapterStart.h"
#include "playtest/gallery/LivePanel.h"
#include "shop/roles/PanelTryUseRole.h"
#include "state/Data.h"

namespace {

void EnterLevel(Playtest& game) {
    LivePanel::StartLevel(game);
}

LivePanel::Opener OverLevel(std::string panel) {
    // The name is captured by value, because the opener outlives this call's argument.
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
/// A movie's panel is no panel of the stack, which the next level would find still open.
LivePanel::Opener PutAway(std::string panel) {
    return [panel](Playtest&) { UiMgr::self->HidePanel(panel); };
}

const LivePanel kKillMovie("PanelKillVideo", OverLevel("PanelKillVideo"), PutAway("PanelKillVideo"));
const LivePanel kTransformMovie("PanelTransformVideo", OverLevel("PanelTransformVideo"),
                                PutAway("PanelTransformVideo"));

}  // namespace
