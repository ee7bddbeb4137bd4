#include "hud/settle/PanelEndLessGetTreasure.h"

#include "player/tank/Player.h"
#include "state/Data.h"

void PanelEndLessGetTreasure::OpenPanel() {
    NotYetWritten("PanelEndLessGetTreasure::OpenPanel");
    Data::self->beBtnDisable = false;
    if (Player::self) {
        Player::self->IsDisControl = false;
    }
}
