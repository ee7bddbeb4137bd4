#include <cmath>
#include <string>

#include "enemies/base/HurtState.h"
#include "enemies/base/NormalSkill.h"
#include "enemies/bosses/frame/BossStates.h"
#include "enemies/bosses/vrk/BOSS_vrk.h"
#include "engine/reflect/Register.h"
#include "framework/pool/Pool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "player/tank/Player.h"
#include "state/Data.h"

using State = Enemy::StateEnum;

/// Stomps up to the tank, and starts the fight.
class EnterBOSS_vrk : public BossWalkIn<BOSS_vrk, State::Enter> {
public:
    AudioClip BimoSpeak;  // the pilot's answer

private:
    void WhileWalking() override { target->playMoveAudio(); }

    void Arrive() override {
        SoundEffectMgr::self->SetPlayEffectAC(BimoSpeak);
        target->EndEntrance();
    }
};

/// Picks an attack once the last one has cooled down: a blow, a charge or a leap.
class IdleBOSS_vrk : public ActorState<BOSS_vrk, State::Idle> {
    static constexpr int kCharge = 1;

    void Act(const AnimatorStateInfo& /*state*/) override {
        if (target->oldAttackCD > 0) {
            return;
        }
        target->GetAttackI();
        if (target->curAttackI == kCharge) {
            target->SetState(State::Roar);
        } else if (target->curAttackI > kCharge) {
            target->SetState(State::Laugh);
        } else {
            target->AttackNow();
        }
    }
};

/// A blow, in place or at the end of the charge, after which he goes home.
class AttackBoss_vrk : public ActorState<Enemy, State::Attack> {
    void Enter() override {
        attack = target->attacks[target->curAttackI];
        attack->Owner().Show();
    }

    void Act(const AnimatorStateInfo& state) override {
        if (!state.IsName("Attack" + std::to_string(target->curAttackI))) {
            return;
        }
        if (animator->speed > 0) {
            attack->Pace(*animator, state.normalizedTime);
        }
        if (!attack->Owner().IsActive()) {
            animator->speed = 1;
            target->SetState(target->curAttackI == 1 ? State::Back : State::Idle);
        }
    }

    // A hit of death may cut the blow short: the states that follow play at their own speed.
    void Leave() override {
        if (attack && attack->Owner().IsActive()) {
            attack->Owner().Hide();
        }
        animator->speed = 1;
    }

    Ref<NormalSkill> attack;
};

/// Cannot be hurt while he roars and charges.
class RoarBoss_vrk : public PassingState<Enemy, State::Roar, State::MoveToAttack> {
    void Enter() override { target->BeInvincible = true; }
};

/// Charges at the tank until it is within reach of the blow.
class MoveToAttackBoss_vrk : public ActorState<BOSS_vrk, State::MoveToAttack> {
public:
    List<float> attackRs;  // reach along the level, for each attack
    float moveSpeed = 20;
    AudioClip walkAC;

private:
    void Enter() override { SoundEffectMgr::self->SetPlayloopAC(walkAC); }

    // With the tank dead there is nothing to charge at: he waits, and goes on once it is back.
    void Act(const AnimatorStateInfo& /*state*/) override {
        const Ref<Biont> victim = target->attackTargetObj;
        if (!victim) {
            return;
        }
        const float gap = std::abs(Body().Position().z - victim->Owner().Position().z);
        if (gap <= Reach()) {
            SoundEffectMgr::self->SetLoopAudioStop();
            target->BeInvincible = false;
            target->AttackNow();
        } else {
            Body().Translate(kForward * (moveSpeed * Tool::deltaTime));
        }
    }

    float Reach() const { return attackRs.HasIndex(target->curAttackI) ? attackRs[target->curAttackI] : 0; }
};

/// Cannot be hurt from his laugh until he has landed.
class LaughBoss_vrk : public PassingState<Enemy, State::Laugh, State::Up> {
public:
    AudioClip laughAC;

private:
    void Enter() override {
        target->BeInvincible = true;
        SoundEffectMgr::self->SetPlaySpeakAC(laughAC);
    }
};

/// Rises, and marks where the tank stands at the top.
class UpBoss_vrk : public ActorState<BOSS_vrk, State::Up> {
public:
    Vec3 moveTarget;  // how far he rises, in the world
    float moveSpeed = 0;
    Ref<Object> yuJing;  // the mark

private:
    void Enter() override {
        endMoveTm = Length(moveTarget) / moveSpeed + Tool::time;
        target->SetInSky(true);
    }

    void Act(const AnimatorStateInfo& /*state*/) override {
        if (Tool::time < endMoveTm) {
            Body().MoveBy(Normalized(moveTarget) * (moveSpeed * Tool::deltaTime));
            return;
        }
        target->downTargetPos = Player::self->Owner().Position();
        Data::self->objectPool->SetSpawn(yuJing, target->downTargetPos);
        target->SetState(State::Down);
    }

    float endMoveTm = 0;
};

/// Hangs at the top for a moment, and then dives onto the mark.
class DownBoss_vrk : public ActorState<BOSS_vrk, State::Down> {
public:
    float waitTm = 0;
    float downSpeed = 0;

private:
    void Enter() override {
        endWaitTm = Tool::time + waitTm;
        dir = target->downTargetPos - Body().Position();
        isDown = false;
    }

    void Act(const AnimatorStateInfo& /*state*/) override {
        if (Tool::time < endWaitTm) {
            return;
        }
        if (!isDown) {
            isDown = true;
            endDownTm = Tool::time + Length(dir) / downSpeed;
        }
        if (Tool::time < endDownTm) {
            Body().MoveBy(Normalized(dir) * (downSpeed * Tool::deltaTime));
            return;
        }
        if (target->attack3) {
            target->attack3->Show();
        }
        target->SetState(State::LandUp);
    }

    float endWaitTm = 0;
    float endDownTm = 0;
    Vec3 dir;
    bool isDown = false;
};

/// Gets up from the landing.
class LandUpBoss_vrk : public ActorState<BOSS_vrk, State::LandUp> {
    void Act(const AnimatorStateInfo& state) override {
        if (state.HasEnded()) {
            target->SetInSky(false);
            target->BeInvincible = false;
            target->SetState(State::Back);
        }
    }
};

/// Walks backward to his spot.
class BackBoss_vrk : public ActorState<BOSS_vrk, State::Back> {
public:
    float backSpeed = 15;

private:
    void Enter() override { endTm = std::abs(target->stayPos.z - Body().Position().z) / backSpeed + Tool::time; }

    void Act(const AnimatorStateInfo& /*state*/) override {
        if (Tool::time < endTm) {
            Body().Translate(-kForward * (backSpeed * Tool::deltaTime));
        } else {
            target->SetState(State::Idle);
        }
    }

    float endTm = 0;
};

/// For a Hurt state that something else sets: he never flinches by his own rules.
class HurtBoss_vrk : public HurtState<BOSS_vrk, State::Hurt> {
    void Reel(const AnimatorStateInfo& state) override {
        if (!state.HasEnded()) {
            return;
        }
        if (target->curHp <= 0) {
            target->GoToDead();
        } else if (target->stayPos.z - Body().Position().z >= 1) {
            target->SetState(State::Back);
        } else {
            target->SetState(State::Idle);
        }
    }
};

REGISTER(EnterBOSS_vrk, StateBehaviour, FIELDS(bossEndPosOfView, BimoSpeak));
REGISTER(IdleBOSS_vrk, StateBehaviour);
REGISTER(AttackBoss_vrk, StateBehaviour);
REGISTER(RoarBoss_vrk, StateBehaviour);
REGISTER(MoveToAttackBoss_vrk, StateBehaviour, FIELDS(attackRs, moveSpeed, walkAC));
REGISTER(LaughBoss_vrk, StateBehaviour, FIELDS(laughAC));
REGISTER(UpBoss_vrk, StateBehaviour, FIELDS(moveTarget, moveSpeed, yuJing));
REGISTER(DownBoss_vrk, StateBehaviour, FIELDS(waitTm, downSpeed));
REGISTER(LandUpBoss_vrk, StateBehaviour);
REGISTER(BackBoss_vrk, StateBehaviour, FIELDS(backSpeed));
REGISTER(HurtBoss_vrk, StateBehaviour);
