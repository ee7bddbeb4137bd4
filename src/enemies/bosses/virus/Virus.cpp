/*
 * Runs a flying boss together with the slime that mirrors his states. OnInit makes him invincible
 * and uncontrolled, SetBossFlyCome counts him in and lets him fly in after a delay, and hits then
 * drain his hit points until StartDeath. The Dead state's behaviour calls SetDead when its clip is
 * over, which hides him and checks whether enemies are left. SetVenom carries his state and
 * variant over to the slime, and OnDispose clears his entries in the shared Data.
 */
#include "enemies/bosses/Virus.h"

#include <algorithm>
#include <array>

#include "enemies/base/NormalSkill.h"
#include "enemies/bosses/BossFly.h"
#include "enemies/bosses/frame/BossFrame.h"
#include "enemies/bosses/frame/SkyBoss.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "state/Data.h"

ENUM(Venom::StateType, None, SkyMove, FlyMoveIn, AttackStart, Attack, Happy, Hurt, Dead);
REGISTER(Venom, Component, STATE(curStateType, curAttackI, curHappyI, curStartI), CALLS(SetStateType));
REGISTER(Virus, ObjectBase, FIELDS(BossCamera, shootTargetPoint, HurtAniDelayTime, attacks),
         STATE(curChapterBossHpOfOne, BeFlyInSky, hurtDelayTime, BeCanControl), CALLS(SetBossFlyCome));

namespace {

using State = ObjectBase::StateEnum;

// The time between SetBossFlyCome and the start of the flight.
constexpr float kComeDelay = 2;
constexpr float kWidth = 5;

}  // namespace

// The slime

void Venom::OnCreate() {
    animator = Owner().GetInChildren<Animator>(Hidden::Include);
}

// States that the slime has no counterpart for, such as Provocation, become None.
Venom::StateType Venom::FromBoss(ObjectBase::StateEnum state) {
    switch (state) {
        case State::Hurt:
            return StateType::Hurt;
        case State::Dead:
            return StateType::Dead;
        case State::SkyMove:
            return StateType::SkyMove;
        case State::Attack:
            return StateType::Attack;
        case State::Happy:
            return StateType::Happy;
        case State::FlyMoveIn:
            return StateType::FlyMoveIn;
        case State::AttackStart:
            return StateType::AttackStart;
        default:
            return StateType::None;
    }
}

// The variant goes to the animator before "StateI", so the right clip is chosen when the state
// changes. A repeated state is written again, and without an animator only curStateType is kept.
void Venom::SetStateType(StateType stateType) {
    if (animator) {
        switch (stateType) {
            case StateType::AttackStart:
                animator->SetInteger("StartI", curStartI);
                break;
            case StateType::Attack:
                animator->SetInteger("AttackI", curAttackI);
                break;
            case StateType::Happy:
                animator->SetInteger("HappyI", curHappyI);
                break;
            default:
                break;
        }
    }
    curStateType = stateType;
    if (animator) {
        animator->SetInteger("StateI", static_cast<int>(stateType));
    }
}

// The boss

void Virus::OnInit() {
    BeFlyInSky = false;
    // He is moved along a path in the air, and gravity would pull against it.
    if (myRigidbody) {
        myRigidbody->useGravity = false;
    }
    // SetReceiveAttack ignores hits for as long as this is set.
    BeInvincible = true;
    // Must precede the layer check and the bar, which both take this size.
    curChapterBossHpOfOne = FirstBossLayerSize();
    BossFrame::CheckLayerCount(curHp, curChapterBossHpOfOne);
    Owner().SetEulerAngles(Vec3(0, 180, 0));
    Owner().SetLocalScale(Vec3(1));
    BeCanControl = false;
    BossFrame::ShowBar(*this, curChapterBossHpOfOne, ChapterBossEnum::Boss_病毒大魔王);
    venom = Owner().GetInChildren<Venom>(Hidden::Include);
    // A missing slime is allowed: SetVenom then returns at once and he fights without it.
    if (!venom) {
        Log::Info("kong");
    }
    myTFWidth = kWidth;
    curAttackI = 0;
    curHappyI = 0;
    curStartI = 0;
}

void Virus::SetBossFlyCome() {
    // Stays false through the delay, which also keeps UpdateLogic from running down hurtDelayTime.
    BeCanControl = false;
    BeFlyInSky = true;
    SkyBoss::HoldForComing(*this);
    // OnDispose takes this one off again.
    Data::self->curAttackBossNum += 1;
    Tool::SetCoroutine(
        *this,
        [this] {
            BeCanControl = true;
            SkyBoss::FlyIn(*this);
        },
        kComeDelay);
}

void Virus::PathControl(StateEnum state, int index) {
    SkyBoss::TakePathPoint(*this, state, index);
}

void Virus::SetReceiveAttack(int attack, Vec3 /*force*/, bool /*isCrit*/, HurtType /*hurtType*/, float /*debuffTm*/,
                             bool /*isSetDeadLine*/) {
    // A taunting boss takes no damage, even when he is not invincible.
    if (isDead || BeInvincible || curStateType == State::Provocation) {
        return;
    }
    // Takes the change and not the new total: a hit of 30 passes -30.
    UpdateHpNum(-attack);
    BossFrame::ShowBar(*this, curChapterBossHpOfOne, ChapterBossEnum::Boss_病毒大魔王);
    // Comes before the death check, so on a killing hit the Dead state is set after whatever the
    // flinch did.
    SkyBoss::FlinchOnHit(*this, hurtDelayTime, HurtAniDelayTime);
    if (curHp <= 0) {
        StartDeath();
    }
}

// Only starts the end: the fight is stopped first, then the Dead state plays, and he stays visible
// until its clip has ended.
void Virus::StartDeath() {
    SkyBoss::StopFight(*this);
    SetState(State::Dead);
}

void Virus::SetDead() {
    // The drones end him with this call too, without the hit that marks him dead: he must not be ended twice.
    isDead = true;
    Owner().Hide();
    SoundEffectMgr::self->SetPlayEffectAC(DeadAudioClip);
    CheckAllEnemyDead();
}

void Virus::CheckAllEnemyDead() {
    BossFly::CheckAllEnemyDead();
}

Vec3 Virus::GetDamagePosition(Vec3 hitPoint) {
    return SkyBoss::HitEffectPosition(*this, hitPoint);
}

bool Virus::GetIsCanUpdate() {
    return SkyBoss::IsPlayingAttack(*this);
}

void Virus::SetVenom() {
    if (!venom) {
        return;
    }
    const Venom::StateType mapped = Venom::FromBoss(curStateType);
    // The index is copied before SetStateType, which reads it from the slime's own fields. If he
    // attacks with curAttackI 2, the slime gets 2 and writes it to "AttackI" before its Attack
    // state. States without variants need no copy.
    switch (mapped) {
        case Venom::StateType::Attack:
            venom->curAttackI = curAttackI;
            break;
        case Venom::StateType::Happy:
            venom->curHappyI = curHappyI;
            break;
        case Venom::StateType::AttackStart:
            venom->curStartI = curStartI;
            break;
        default:
            break;
    }
    venom->SetStateType(mapped);
}

void Virus::UpdateLogic() {
    if (BeCanControl) {
        // Runs on below zero; nothing here stops it at 0.
        hurtDelayTime -= Tool::deltaTime;
    }
}

void Virus::OnDispose() {
    BeFlyInSky = false;
    Data::self->curAttackBossNum -= 1;
    // Ends tweens still running on him, so that they don't go on moving an object that is out of
    // use.
    Tween::KillAll(Owner());
    Data::self->curSkyEnemyBionts.Remove(this);
    SkyBoss::PutAttacksAway(attacks, myAnimator.Pointer());
}
