#include "flow/boot/InitSet.h"
#include "flow/endless/EndLessModeMgr.h"
#include "flow/teach/PanelTeach.h"
#include "hud/settle/PanelEndLessGetTreasure.h"
#include "hud/settle/PanelSupply.h"
#include "player/plane/FollowC.h"
#include "player/tank/Player.h"
#include "playtest/ChapterStart.h"
#include "playtest/gallery/LivePanel.h"
#include "state/Data.h"

namespace {

constexpr float kChestOpensSeconds = 0.6F;  // the picture comes two seconds later, with every slot up

/// A level, without its story, with an endless run's manager at a wave, as the panels of a run read it.
void AtWave(Playtest& game, int wave) {
    LivePanel::StartLevel(game);
    PanelTeach::Dismiss();
    if (!EndLessModeMgr::Instance) {
        EndLessModeMgr::Instance = Player::self->Owner().Add<EndLessModeMgr>();
    }
    EndLessModeMgr::Instance->waveNum = wave;
}

const LivePanel kChest("PanelEndLessGetTreasure", [](Playtest& game) {
    AtWave(game, 5);
    Data::self->beEndLessBoss = true;
    PanelEndLessGetTreasure::OpenPanel();
    game.RunFor(kChestOpensSeconds);
});

const LivePanel kSupply("PanelEndLessSupply", [](Playtest& game) {
    AtWave(game, 3);
    Player::self->curHp /= 3;
    FollowC::self->curHp /= 2;
    PanelSupply::OpenPanel();
});

}  // namespace
