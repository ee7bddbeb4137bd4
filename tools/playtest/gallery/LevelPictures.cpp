#include "framework/ui/UiMgr.h"
#include "playtest/ChapterStart.h"
#include "playtest/gallery/LivePanel.h"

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

const LivePanel kHud("GamePanel", EnterLevel);
const LivePanel kKillMovie("PanelKillVideo", OverLevel("PanelKillVideo"));
const LivePanel kTransformMovie("PanelTransformVideo", OverLevel("PanelTransformVideo"));

}  // namespace
