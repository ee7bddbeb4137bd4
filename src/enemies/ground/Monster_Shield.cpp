/*
 * Splits the enemy's life into two phases by beShieldIng: while it is set, hits drain the shield,
 * and once SetShieldOff clears it they go to the ordinary hit points. Walk and Idle take turns
 * until the shield is used up; then ShieldBreak leads to ShieldDoublt, which returns to Idle
 * either directly or by way of the MoveAttack charge. The flag stays set through that whole
 * sequence, so code that asks for the shield still gets yes after it has shattered. Both phases
 * share curHp and maxHp.
 */
#include "enemies/ground/Monster_Shield.h"

#include "enemies/base/ActorBehaviour.h"
#include "enemies/base/NormalSkill.h"
#include "enemies/ground/OptionalPart.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "framework/effects/AnimatorEvent.h"
#include "state/Data.h"

REGISTER(Monster_Shield, Enemy,
         FIELDS(shootShieldTarPos, ShieldHp, ShieldAddHpWithLV, moveAttackEffect, ShieldObj, BreadObj,
                shieldBreakEffect, doubtEffect, angryEffect),
         STATE(beShieldIng, curShieldHp), CALLS(UpdateExpression));

namespace {

using EnemyState = Enemy::StateEnum;

void MoveForward(Object& body, float speed) {
    body.Translate(kForward * (speed * Tool::deltaTime));
}

}  // namespace

void Monster_Shield::SubOnEnable() {
    // With ShieldHp 200, ShieldAddHpWithLV 50 and chapter level 3, the shield starts at 350. curHp
    // and maxHp take the same number, so they measure the shield until SetHp puts in the body's
    // own.
    curShieldHp = ShieldHp + ShieldAddHpWithLV * Data::self->GetChapterLv();
    curHp = curShieldHp;
    maxHp = curShieldHp;
    beShieldIng = true;
    ShowIfSet(ShieldObj);
    ShowIfSet(BreadObj);
}

void Monster_Shield::SetComeState() {
    PlayState("Walk", StateEnum::Walk);
}

// Books the damage on the shield itself and answers false, so that the hit is not also taken as an
// ordinary one; without the shield it answers true and changes nothing.
bool Monster_Shield::IsCanReceiveAttack(int attack, Vec3 /*force*/, bool /*isCrit*/, HurtType /*hurtType*/,
                                        float /*debuffTm*/) {
    if (!beShieldIng) {
        return true;
    }
    if (curShieldHp < 0) {
        return false;
    }
    // Both counts fall together, because the shield's points stand in curHp during this phase.
    curHp -= attack;
    curShieldHp -= attack;
    SetTurnRed();
    if (!Data::self->isDirectStart) {
        myShowHpBar.ChangeBloodBar();
    }
    // A hit of 50 on 30 remaining points leaves -20 and breaks the shield. The surplus 20 never
    // reaches the body, which SetHp later starts at full.
    if (curShieldHp <= 0) {
        myShowHpBar.SetBloodDisappear();
        SetState(StateEnum::ShieldBreak);
    }
    return false;
}

void Monster_Shield::SetHurtTypeBuff(HurtType hurtType, Vec3 force, float debuffTm) {
    if (hurtType == HurtType::Red) {
        SetTurnRed();
    }
    // Knocks are passed to the base class during the charge alone. In other states, with or
    // without the shield, they have no effect here.
    const bool isKnock = hurtType == HurtType::FlyAway || hurtType == HurtType::HardHurt || hurtType == HurtType::Down;
    if (isKnock && curStateType == StateEnum::MoveAttack) {
        Enemy::SetHurtTypeBuff(hurtType, force, debuffTm);
    }
}

Ref<Object> Monster_Shield::AimPoint() const {
    // Depends on the points left and not on beShieldIng, so the aim moves to the body as soon as
    // the shield is used up, while the flag is still set.
    return curShieldHp >= 1 ? shootShieldTarPos : Enemy::AimPoint();
}

void Monster_Shield::GetAttackI() {
    // Entry 1 of attacks belongs to the shielded phase and entry 0 to the one after it, so the
    // list needs at least two. The cooldown restarts in full with each choice.
    curAttackI = beShieldIng ? 1 : 0;
    oldAttackCD = attacks[curAttackI]->skillCd;
}

void Monster_Shield::SetHp() {
    // With baseBlood 100, bloodAdd 20 and chapter level 3, the body gets 160.
    maxHp = baseBlood + bloodAdd * Data::self->GetChapterLv();
    curHp = maxHp;
}

void Monster_Shield::SetShieldOff() {
    // The flag must fall first, since GetAttackI reads it to choose the attack. SetHp then
    // replaces the count that the shield had run down.
    beShieldIng = false;
    GetAttackI();
    SetHp();
}

bool Monster_Shield::GetIsCanBeAdsorption(Ref<Tornado> holder) {
    return !beShieldIng && Enemy::GetIsCanBeAdsorption(holder);
}

bool Monster_Shield::CreateBubble() {
    return !beShieldIng && Enemy::CreateBubble();
}

void Monster_Shield::UpdateExpression() {
    if (beShieldIng || !angryEffect) {
        return;
    }
    const std::string& state = myAnimator->CurrentState().name;
    // "MoveAttack" does not begin with "Attack", so it needs a test of its own.
    const bool isAttacking = state == "MoveAttack" || state.starts_with("Attack");
    if (isAttacking != angryEffect->IsShown()) {
        angryEffect->SetActive(isAttacking);
    }
}

// Behaviours

namespace {

void SetShieldValue(Animator& animator, const Monster_Shield& monster) {
    // Walk and Idle set this on entry, so a lost shield shows in the animator from the next of
    // these states on. That is why SetShieldOff is followed by a change to Idle.
    animator.SetFloat("ShieldValue", monster.beShieldIng ? 1.0f : 0.0f);
}

}  // namespace

/// Walks in spells while shielded, and without its shield right up to the target.
class WalkShield : public ActorState<Monster_Shield, EnemyState::Walk> {
public:
    static constexpr float MAX_VAL = 10000000;

    float moveTm = 0;
    float moveSpeedWithShield = 0;

private:
    void Enter() override {
        SetShieldValue(*animator, *target);
        // A shielded walk with moveTm 2 that begins at time 10 ends at 12. Without the shield the
        // limit lies so far off that reaching or losing the target ends the walk instead.
        moveStopTm = Tool::time + (target->beShieldIng ? moveTm : MAX_VAL);
    }

    void Act(const AnimatorStateInfo& /*state*/) override {
        if (!target->attackTargetObj || target->attackTargetObj->isDead || target->IsTargetInReach()) {
            target->SetState(State::Idle);
            return;
        }
        MoveForward(Body(), target->beShieldIng ? moveSpeedWithShield : target->MoveSpeed);
        if (moveStopTm <= Tool::time) {
            target->SetState(State::Idle);
        }
    }

    float moveStopTm = 0;
};

/// Pauses between its walks while shielded, and attacks a target within reach.
class IdleShield : public ActorState<Monster_Shield, EnemyState::Idle> {
public:
    float stopTm = 0;

private:
    void Enter() override {
        SetShieldValue(*animator, *target);
        // Zero is already past, so without the shield it walks again at the first Act that finds
        // the target out of reach.
        startTm = target->beShieldIng ? Tool::time + stopTm : 0;
    }

    void Act(const AnimatorStateInfo& /*state*/) override {
        if (!target->attackTargetObj) {
            return;
        }
        if (target->IsTargetInReach()) {
            // With the target in reach but the cooldown still running, it stays in Idle and does
            // not walk.
            if (target->oldAttackCD <= 0) {
                target->SetState(State::Attack);
            }
        } else if (startTm <= Tool::time) {
            target->SetState(State::Walk);
        }
    }

    float startTm = 0;
};

/// The shield shatters.
class ShieldBreakShield : public ActorState<Monster_Shield, EnemyState::ShieldBreak> {
    void Enter() override {
        if (target->shieldBreakEffect) {
            target->shieldBreakEffect->SetInit();
        }
    }

    void Act(const AnimatorStateInfo& state) override {
        if (target->shieldBreakEffect) {
            target->shieldBreakEffect->UpdateAnima(state);
        }
        GoOnAtEnd(state, State::ShieldDoublt);
    }
};

/// Stands confused, and then charges a target that is near, or fights on.
class ShieldDoubltShield : public ActorState<Monster_Shield, EnemyState::ShieldDoublt> {
    void Enter() override { ShowIfSet(target->doubtEffect); }

    void Act(const AnimatorStateInfo& state) override {
        if (!state.HasEnded()) {
            return;
        }
        // The shield is not taken off before a charge: beShieldIng keeps ordinary damage away
        // until MoveAttack ends it. Without a charge this is the last chance to do so, and it must
        // come before Idle, which reads the flag on entry.
        if (target->IsTargetInReach()) {
            target->SetState(State::MoveAttack);
        } else {
            target->SetShieldOff();
            target->SetState(State::Idle);
        }
    }
};

/// Charges until it reaches the target, and hits it once. A target that dies meanwhile ends the charge where it is:
/// else it would run on for good, unhurt, and its zone would wait for it.
class MoveAttackShield : public ActorState<Monster_Shield, EnemyState::MoveAttack> {
public:
    int moveAttackSpeed = 0;
    HurtType moveAttackHurtType = HurtType::NON;

private:
    void Enter() override { ShowIfSet(target->moveAttackEffect); }

    void Act(const AnimatorStateInfo& /*state*/) override {
        if (!target->attackTargetObj || target->attackTargetObj->isDead) {
            target->SetShieldOff();
            target->SetState(State::Idle);
            return;
        }
        MoveForward(Body(), static_cast<float>(moveAttackSpeed));
        // Repeated at each step, so the effect comes back if something has hidden it during the
        // charge.
        ShowIfSet(target->moveAttackEffect);
        if (target->IsTargetInReach()) {
            // Comes before the hit, so GetDamage is called with attack 0 already chosen.
            target->SetShieldOff();
            target->attackTargetObj->SetReceiveAttack(target->GetDamage(), kZero, false, moveAttackHurtType, 0, false);
            target->SetState(State::Idle);
        }
    }

    // Runs however the charge ends, so no exit has to hide the effect itself.
    void Leave() override { ShowIfSet(target->moveAttackEffect, false); }
};

REGISTER(WalkShield, StateBehaviour, FIELDS(moveTm, moveSpeedWithShield));
REGISTER(IdleShield, StateBehaviour, FIELDS(stopTm));
REGISTER(ShieldBreakShield, StateBehaviour);
REGISTER(ShieldDoubltShield, StateBehaviour);
REGISTER(MoveAttackShield, StateBehaviour, FIELDS(moveAttackSpeed, moveAttackHurtType));
