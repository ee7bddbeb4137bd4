/*
 * Draws a role's attack and durability as bars with numbers, and its fight power as a number, for
 * the present level and the next. All the bars of a kind share one scale, the last role of the
 * same type at the highest level, so now and next can be compared by length. At the highest level
 * the next block gives way to a notice.
 */
#include "menus/roles/PropertyDetials.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/sound/SoundEffectMgr.h"
#include "framework/widgets/SpriteNumber.h"
#include "menus/roles/SortCompent.h"
#include "state/Data.h"
#include "state/GameDataSave.h"
#include "state/tables/RoleCostData.h"

REGISTER(PropertyDetials, Component,
         FIELDS(sortCompent, nowAttackFill, nowAttackNum, nowWearFill, nowWearNum, nowPowerNum, roleNextTF,
                nextAttackFill, nextAttackNum, nextWearFill, nextWearNum, nextPowerNum, maxLevelTF),
         CALLS(showDetials));

namespace {

/// What a role has at one level.
struct Figures {
    Figures(RoleType roleType, int roleI, int level)
        : attack(RoleCostData::self->getRoleAttack(roleType, roleI, level)),
          wear(Data::self->PropertyOf(roleType, roleI).HpAt(level)),
          power(RoleCostData::self->getRoleFight(roleType, roleI, level)) {}

    int attack;
    int wear;
    int power;
};

void ShowBar(Image& fill, Text& number, int value, int full) {
    // A value of 30 against a full 120 fills 0.25 of the bar. The full value must not be 0.
    fill.SetFillAmount(static_cast<float>(value) / static_cast<float>(full));
    number.SetText(std::to_string(value));
}

}  // namespace

// The sound belongs to the component's being enabled, so a redraw through showDetials alone stays
// silent.
void PropertyDetials::OnEnable() {
    SoundEffectMgr::self->SetPlayEffectAC(SoundEffectMgr::self->E_UpLV_Down);
}

void PropertyDetials::showDetials(RoleType roleType, int roleI) {
    const int maxLevel = RoleCostData::self->MaxLevel;
    const int level = GameDataSave::GetLevel(roleType, roleI);
    // Roles count from 0, so with five of them this is role 4: the last in the list serves as the
    // strongest.
    const Figures best(roleType, Data::RoleCount(roleType) - 1, maxLevel);
    sortCompent->showSort(roleType, roleI);

    const Figures now(roleType, roleI, level);
    ShowBar(*nowAttackFill, *nowAttackNum, now.attack, best.attack);
    ShowBar(*nowWearFill, *nowWearNum, now.wear, best.wear);
    nowPowerNum->setNumber(now.power);

    maxLevelTF->SetActive(level >= maxLevel);
    roleNextTF->SetActive(level < maxLevel);
    // Keeps level + 1 within range: with a highest level of 10, level 9 asks for the figures of
    // 10, and level 10 asks for none.
    if (level < maxLevel) {
        const Figures next(roleType, roleI, level + 1);
        ShowBar(*nextAttackFill, *nextAttackNum, next.attack, best.attack);
        ShowBar(*nextWearFill, *nextWearNum, next.wear, best.wear);
        nextPowerNum->setNumber(next.power);
    }
}
