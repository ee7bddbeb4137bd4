#include "flow/endless/EndLessModeMgr.h"
#include "hud/settle/PanelEndLessGetTreasure.h"
#include "player/tank/Player.h"
#include "playtest/ChapterStart.h"
#include "playtest/gallery/LivePanel.h"
#include "state/Data.h"

namespace {

constexpr float kEntranceSeconds = 6;
constexpr float kChestSeconds = 3.4F;  // drops in, opens and shows every slot

/// A level with an endless run's manager at a given wave, as the panels of a run read it.
void AtWave(Playtest& game, int wave) {
    ChapterStart().Run(game);
    game.RunFor(kEntranceSeconds);
    if (!EndLessModeMgr::Instance) {
        EndLessModeMgr::Instance = Player::self->Owner().Add<EndLessModeMgr>();
    }
    EndLessModeMgr::Instance->waveNum = wave;
}

const LivePanel kChest("PanelEndLessGetTreasure", [](Playtest& game) {
    AtWave(game, 5);
    Data::self->beEndLessBoss = true;
    PanelEndLessGetTreasure::OpenPanel();
    game.RunFor(kChestSeconds);
});

}  // namespace
