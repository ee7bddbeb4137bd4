/*
 * Runs a skill's show on two delays that start together on enabling: one hides the object, the
 * other brings the health bars back. TankSkill wraps the same steps in flags that mark the player
 * as out of control and in a skill.
 */
#include "player/skills/TankSkill.h"

#include "engine/reflect/Register.h"
#include "framework/base/WDebug.h"
#include "player/tank/Player.h"
#include "state/Data.h"

REGISTER(SkillShow, Component, FIELDS(SkillContinueTm, CameraHideTm));
REGISTER(TankSkill, SkillShow);

namespace {

void SetTankInSkill(bool isInSkill) {
    if (Player::self) {
        Player::self->IsDisControl = isInSkill;
        Player::self->isInSkill = isInSkill;
    }
}

}  // namespace

void SkillShow::OnEnable() {
    After(SkillContinueTm, [this] { Owner().Hide(); });
    SetBarsHidden(true);
    After(CameraHideTm, [this] { SetBarsHidden(false); });
}

void SkillShow::OnDisable() {
    // A show that has already given the bars back leaves them alone here.
    if (hidesBars && Data::self) {
        SetBarsHidden(false);
    }
}

void SkillShow::SetBarsHidden(bool areHidden) {
    hidesBars = areHidden;
    Data::self->isNonShowHpTF = areHidden;
}

void TankSkill::OnEnable() {
    WDebug::WLog("玩家失控_TankSkill");
    SetTankInSkill(true);
    SkillShow::OnEnable();
}

void TankSkill::OnDisable() {
    SetTankInSkill(false);
    SkillShow::OnDisable();
}
