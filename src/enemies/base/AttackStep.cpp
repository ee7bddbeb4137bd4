/*
 * Works out what an attack step costs its victim and delivers it. RangeAttackSkill strikes from
 * OnEnable, so hiding and showing its object again makes another hit.
 */
#include "enemies/base/AttackStep.h"

#include "engine/reflect/Register.h"
#include "player/Biont.h"
#include "state/Data.h"

REGISTER(AttackStep, Component, FIELDS(attackType, debuffTm, isSelfDamege, damageBase, damageAddWithLevel));

void AttackStep::OnCreate() {
    biont = Owner().GetInParents<Biont>();
}

void AttackStep::Hit(Biont& victim) const {
    // With its own damage, a base of 10 and 2 per level give 16 at chapter level 3.
    const int damage = isSelfDamege ? damageBase + damageAddWithLevel * Data::self->GetChapterLv() : biont->GetDamage();
    victim.SetReceiveAttack(damage, kZero, false, attackType, debuffTm, false);
}

/// Hits its actor's target each time it is shown.
class RangeAttackSkill : public AttackStep {
public:
    bool isThinkDis = false;  // only within `attackDis` along the level
    float attackDis = 0;

private:
    void OnEnable() override {
        const Ref<Biont> victim = biont->attackTargetObj;
        if (!victim || victim->isDead) {
            return;
        }
        // Distance counts along z alone; a victim far above or to the side is still in range.
        const float distance = std::abs(biont->Owner().Position().z - victim->Owner().Position().z);
        if (!isThinkDis || distance <= attackDis) {
            Hit(*victim);
        }
    }
};

REGISTER(RangeAttackSkill, AttackStep, FIELDS(isThinkDis, attackDis));
