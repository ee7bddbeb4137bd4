/*
 * Runs a replaceable back action for a panel, and reports its opening and closing to UIPathMgr
 * unless its id is NONE or no manager exists.
 */
#include "framework/ui/UIMgrControl.h"

#include "engine/reflect/Register.h"

REGISTER(UIMgrControl, StackedPanel, FIELDS(pathEnum, bePanelDepthOrder, beControlPhoneBack));

void UIMgrControl::BtnBack() {
    // A copy, since the action may replace itself.
    if (const std::function<void()> back = btnBackCall) {
        back();
    }
}

void UIMgrControl::ChangePath(bool open) const {
    if (pathEnum != UIPathEnum::NONE && UIPathMgr::Instance) {
        UIPathMgr::Instance->ChangeUIPath(pathEnum, open);
    }
}
