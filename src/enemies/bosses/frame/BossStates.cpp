/*
 * Runs one attack of a cycling boss: Act paces it while its clip plays and goes to Idle once the
 * attack's object is hidden, and Leave cleans up however the state ends.
 */
#include "enemies/bosses/frame/BossStates.h"

#include <string>

#include "enemies/base/NormalSkill.h"

void CyclingBossAttack::Enter() {
    attack = target->attacks[target->curAttackI];
    attack->Owner().Show();
    target->OnAttackStarted();
}

void CyclingBossAttack::Act(const AnimatorStateInfo& state) {
    if (!state.IsName("Attack" + std::to_string(target->curAttackI))) {
        return;
    }
    attack->Pace(*animator, state.normalizedTime);
    if (!attack->Owner().IsActive()) {
        animator->speed = 1;
        target->SetState(State::Idle);
    }
}

void CyclingBossAttack::Leave() {
    attack->Owner().Hide();
    animator->speed = 1;
    target->OnAttackLeft();

    // Enter's attack is compared with the present choice, as curAttackI may have changed
    // meanwhile; a repeat keeps the animator's AttackI.
    const bool hasCycleMovedOn = attack != target->attacks[target->curAttackI];
    if (hasCycleMovedOn) {
        animator->SetInteger("AttackI", -1);
    }
}
