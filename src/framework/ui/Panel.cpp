#include "framework/ui/Panel.h"

#include "engine/reflect/Register.h"
#include "framework/time/TimeScale.h"
#include "framework/ui/UiDepth.h"

REGISTER(StackedPanel, Component, CALLS(exitPanel, BtnBack));

void StackedPanel::OnEnable() {
    // A panel that is looked at outside the game has no managers.
    holdsDepth = UiDepth::self && TakesDepth();
    holdsPause = PausesGame();
    holdsFight = HoldsFight();
    backTicket = UiMgr::self && TakesBackKey() ? UiMgr::self->PushPanelAction(Guarded([this] { BtnBack(); })) : 0;
    if (holdsPause) {
        TimeScale::SetPause(true);
    }
    if (holdsFight) {
        fightsHeld++;
    }
    if (holdsDepth) {
        UiDepth::self->SetPanelDepthOrder(Owner());
    }
    OnOpened();
}

void StackedPanel::OnDisable() {
    // When the program ends, the managers may go first.
    if (UiMgr::self) {
        UiMgr::self->RemovePanelAction(backTicket);
    }
    if (holdsPause) {
        TimeScale::SetPause(false);
    }
    if (holdsFight) {
        fightsHeld--;
    }
    if (holdsDepth && UiDepth::self) {
        UiDepth::self->RemovePanelDepthOrder();
    }
    OnClosed();
}
