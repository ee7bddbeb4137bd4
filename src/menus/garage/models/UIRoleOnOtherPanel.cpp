/*
 * Shows the dragon model on a panel: enabling it puts the fire out, leaves one figure shown and
 * then starts the dragon's entrance.
 */
#include "menus/garage/models/UIRoleOnOtherPanel.h"

#include "engine/reflect/Register.h"
#include "framework/base/WDebug.h"

REGISTER(UIRoleOnOtherPanel, DragonMecha, FIELDS(pengHuoEffect), CALLS(SetLongToJiJia, ShowDragonAni, InitShowModel));

void UIRoleOnOtherPanel::OnEnable() {
    InitShowModel();
    ShowDragonAni();
}

void UIRoleOnOtherPanel::InitShowModel() {
    SetFireEffect(false);
    ShowCurrentFigure();
}

void UIRoleOnOtherPanel::SetFireEffect(bool isShow) {
    if (pengHuoEffect) {
        pengHuoEffect->SetActive(isShow);
    } else {
        // A model without a fire effect is only logged, so its other animations still run.
        WDebug::WLog("当前喷火特效为空请设置");
    }
}

void UIRoleOnOtherPanel::SetLongToJiJia() {
    WDebug::WLog(curJiJiaState == LongShenState::机甲 ? "播放机甲变成龙的动画" : "播放龙变成机甲的动画");
    SwitchFigure();
    WDebug::WLog("是否显示", Owner().IsShown());
}
