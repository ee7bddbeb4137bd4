/*
 * Picks a cycling boss's next attack and its cooldown; the counter rises at each start and is
 * judged in GetAttackI.
 */
#include "enemies/bosses/frame/CyclingBoss.h"

#include "enemies/base/NormalSkill.h"
#include "engine/reflect/Register.h"

RECORD(AttackConfig, FIELDS(repeatTimes, repeatInternal));
REGISTER(CyclingBoss, Boss, FIELDS(attackConfigs), STATE(curAttackTimes));

void CyclingBoss::OnLoaded(const Json& source) {
    Boss::OnLoaded(source);
    if (attacks.Count() == 0 || attackConfigs.Count() != attacks.Count()) {
        source.Fail("needs attacks, and one of attackConfigs for each");
    }
}

void CyclingBoss::AttackWhenReady() {
    if (curHp > 0 && oldAttackCD <= 0) {
        curAttackTimes += 1;
        SetState(StateEnum::Attack);
    }
}

// With repeatTimes 2, the first start leaves the counter at 1 and the attack is repeated after
// repeatInternal; the second makes it 2, so the next attack is chosen. After the last, the index
// wraps to 0 and CycleCooldown sets the wait.
void CyclingBoss::GetAttackI() {
    const AttackConfig& config = attackConfigs[curAttackI];
    if (curAttackTimes < config.repeatTimes) {
        oldAttackCD = config.repeatInternal;
        return;
    }
    curAttackTimes = 0;
    curAttackI = (curAttackI + 1) % attackConfigs.Count();
    oldAttackCD = curAttackI == 0 ? CycleCooldown() : attacks[curAttackI]->skillCd;
}

float CyclingBoss::CycleCooldown() const {
    return attacks[0]->skillCd;
}
