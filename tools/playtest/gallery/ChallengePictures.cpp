/*
 * Registers two gallery panels, each with an opener that first brings the game to the screen or
 * chapter behind the panel.
 */
#include "flow/challenge/PanelBossGoal.h"
#include "hud/settle/PanelReward.h"
#include "menus/chapters/PanelSelectChapter.h"
#include "playtest/ChapterStart.h"
#include "playtest/gallery/LivePanel.h"
#include "state/Data.h"

namespace {

constexpr float kEntranceSeconds = 6;
constexpr float kDoorSeconds = 1;
constexpr float kRevealSeconds = 1;

void OpenDoor(Playtest& game) {
    PanelSelectChapter::OpenPanel(true);
    PanelBossGoal::OpenPanel();
    game.RunFor(kDoorSeconds);
}

/// In the arena, with the dial waiting for its video.
void OpenReward(Playtest& game) {
    // The chapter must be running and its entrance over before the panel opens; the last wait
    // gives the panel time to appear.
    ChapterStart{.chapter = Data::self->BossLevel}.Run(game);
    game.RunFor(kEntranceSeconds);
    PanelReward::OpenPanel();
    game.RunFor(kRevealSeconds);
}

const LivePanel kDoor("PanelBossGoal", OpenDoor);
const LivePanel kReward("PanelMultRewrd", OpenReward);

}  // namespace
