/*
 * Ties a panel's buttons and back action to the virtual OnButtonClick and BtnBack, so that a
 * subclass has only to override them.
 */
#include "framework/ui/PanelBase.h"

#include "engine/reflect/Register.h"
#include "framework/ui/PanelInAni.h"
#include "framework/ui/UIMgrControl.h"

REGISTER(PanelBase, Component, FIELDS(panelInAni), STATE(beInAniOver, canClick, bePanelAni, bePanelAniOver),
         CALLS(BtnBack));

void PanelBase::AddBtnEventListener(const List<Ref<Object>>& btns) {
    for (const Ref<Object>& button : btns) {
        // The buttons share one handler, which tells them apart by the pressed object.
        EventTriggerListener::Get(button)->onClick = Guarded([this](Object& pressed) { OnButtonClick(pressed); });
    }
}

void PanelBase::SetBtnBack() {
    if (const Ref<UIMgrControl> uiMgrControl = Get<UIMgrControl>()) {
        uiMgrControl->SetBtnBack(Guarded([this] { BtnBack(); }));
    }
}
