#pragma once

#include "menus/garage/models/DragonMecha.h"

/// The dragon and its mecha where a panel shows them off; the template is `garage/roles/dragon_on_panel`.
class UIRoleOnOtherPanel : public DragonMecha {
public:
    Ref<Object> pengHuoEffect;  // the dragon's fire

    void SetDargonGodAniState(bool isDragon, State state) { SetState(Figure(isDragon), state); }
    void SetFireEffect(bool isShow);
    void SetLongToJiJia();
    void ShowDragonAni() { SetDargonGodAniState(true, State::出场); }
    void InitShowModel();

private:
    void OnEnable() override;
};
