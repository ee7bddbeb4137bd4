#include "enemies/ground/MonsterKinds.h"

#include "enemies/base/ActorBehaviour.h"
#include "enemies/base/PigNormalStates.h"
#include "enemies/ground/OptionalPart.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "player/tank/Player.h"
#include "state/Data.h"
#include "world/camera/CameraMgr.h"

REGISTER(Monster3, Enemy, FIELDS(roraeffect));
REGISTER(Monster5, Enemy, FIELDS(iceCream), CALLS(SetLaugh));
REGISTER(Monster6, Enemy, FIELDS(body, entereffect, yidongeffect), STATE(isEnter));
REGISTER(Monster7, SkyEnemy);
REGISTER(Monster8, SkyEnemy);
REGISTER(MonsterMaoXianJi, Enemy);
REGISTER(Monster_DoubleShibing, Enemy);
REGISTER(Monster_JuQiZiShiBing, Enemy);

namespace {

using EnemyState = Enemy::StateEnum;

constexpr int kYarnHurt = 10;

/// Steps along the way that the body faces.
void StepForward(Object& body, float speed) {
    body.Translate(kForward * (speed * Tool::deltaTime));
}

Ref<AudioSource> LoopSource() {
    return SoundEffectMgr::self->loopaudio;
}

}  // namespace

void Monster3::SetComeState() {
    PlayState("Dash", StateEnum::Dash);
}

void Monster5::SetLaugh() {
    static constexpr EnemyState kBusy[] = {EnemyState::Down,          EnemyState::Up,
                                           EnemyState::FlyAway,       EnemyState::Adsorption,
                                           EnemyState::BubbleControl, EnemyState::BubbleDown};
    if (std::ranges::find(kBusy, curStateType) != std::end(kBusy) || BeInvincible) {
        return;
    }
    SetState(StateEnum::Laugh);
}

void Monster6::SubOnEnable() {
    BeInvincible = true;
    isEnter = false;
    lastAttackTime = 0;
    ShowIfSet(body, false);
}

void Monster6::SetComeState() {
    PlayState("Walk", StateEnum::Walk);
}

void MonsterMaoXianJi::OnTriggerEnter(Collider& other) {
    if (other.Layer() != Data::self->playerLayer) {
        return;
    }
    if (const Ref<Player> player = other.Get<Player>()) {
        player->SetReceiveAttack(kYarnHurt, kZero, false, HurtType::Red, 0, false);
    }
    Log::Info("毛线鸡触碰到的物体：{}", other.Owner().Name());
}

// Behaviours

/// Runs at the tank, and hits it once if it gets there before its time is up.
class DashMonster3 : public ActorState<Enemy, EnemyState::Dash> {
public:
    float dashSpeed = 0;
    int dashhurt = 0;
    HurtType hurtType = HurtType::NON;
    AudioClip dashAC;

private:
    void Enter() override {
        const float way = std::abs(Body().Position().z - Player::self->Owner().Position().z);
        endDashTm = Tool::time + way / dashSpeed;
        target->BeInvincible = true;
        SoundEffectMgr::self->SetPlayloopAC(dashAC);
    }

    void Act(const AnimatorStateInfo& /*state*/) override {
        if (Tool::time >= endDashTm) {
            target->SetState(State::Roar);
        } else if (target->IsTargetInReach()) {
            target->attackTargetObj->SetReceiveAttack(dashhurt, kZero, false, hurtType, 0, false);
            target->SetState(State::Roar);
        } else {
            StepForward(Body(), dashSpeed);
        }
    }

    float endDashTm = 0;
};

/// Roars after its dash, shaking the view, and may be hurt once it has done.
class RoarMonster3 : public ActorState<Monster3, EnemyState::Roar> {
public:
    AudioClip roraAudio;

    static constexpr float kRoarAt = 0.4f;

private:
    void Enter() override {
        isShaked = false;
        SoundEffectMgr::self->SetLoopAudioStop();
    }

    void Act(const AnimatorStateInfo& state) override {
        if (!isShaked) {
            if (state.normalizedTime >= kRoarAt) {
                isShaked = true;
                SoundEffectMgr::self->SetPlayEffectAC(roraAudio);
                ShowIfSet(target->roraeffect, true);
                CameraMgr::self->shakeScreen(CameraMgr::ShakeType::shakeType1);
            }
        } else if (state.HasEnded()) {
            target->BeInvincible = false;
            target->SetState(State::Idle);
        }
    }

    bool isShaked = false;
};

/// Travels unseen up to its target, and jumps in there; once in, it walks like the others.
class WalkMonster6 : public ActorState<Monster6, EnemyState::Walk> {
public:
    AudioClip walkAudio;

private:
    void Enter() override {
        if (!target->isEnter) {
            ShowIfSet(target->yidongeffect, true);
        }
    }

    void Act(const AnimatorStateInfo& /*state*/) override {
        if (!LoopSource()->IsPlaying()) {
            SoundEffectMgr::self->SetPlayloopAC(walkAudio);
        }
        if (!target->attackTargetObj || target->attackTargetObj->isDead) {
            target->SetState(State::Idle);
        } else if (target->IsTargetInReach()) {
            target->SetState(target->isEnter ? State::Idle : State::Enter);
        } else {
            StepForward(Body(), target->MoveSpeed);
        }
    }
};

/// Waits like the others; one still unseen jumps out where they would attack, or it would fight on hidden and unhurt
/// beside a tank that came to it while it waited.
class IdleMonster6 : public IdlePigNormal {
    void SetAttack() override {
        if (const Ref<Monster6> mole = target.As<Monster6>(); mole && !mole->isEnter) {
            mole->SetState(EnemyState::Enter);
        } else {
            IdlePigNormal::SetAttack();
        }
    }
};

/// Jumps out where it has travelled to, and can be hurt from the landing on.
class EnterMonster6 : public ActorState<Monster6, EnemyState::Enter> {
public:
    AudioClip jumpAudio;

private:
    void Enter() override {
        SoundEffectMgr::self->SetLoopAudioStop();
        SoundEffectMgr::self->SetPlayEffectAC(jumpAudio);
        target->isEnter = true;
        ShowIfSet(target->yidongeffect, false);
        ShowIfSet(target->entereffect, true);
        ShowIfSet(target->body, true);
    }

    void Act(const AnimatorStateInfo& state) override {
        if (state.HasEnded()) {
            target->BeInvincible = false;
            target->SetState(State::Idle);
        }
    }
};

/// Laughs at the player whom its ice cream hit.
class LaughFox : public PassingState<Enemy, EnemyState::Laugh, EnemyState::Idle> {};

/// The toy-block plane's attack: it rushes along the level, hits its target, and breaks itself up.
class JiMuFeiJiAttack : public ActorState<Enemy, EnemyState::Attack> {
public:
    float moveDistance = 0;
    float moveSpeed = 0;

private:
    void Enter() override {
        const bool isRight = target->IsFaceRight();
        Log::Info("积木飞机朝向{}", isRight ? "True" : "False");
        target->thisCapsuleCollider->isTrigger = true;
        const float z = Body().Position().z;
        Tween::MoveZ(Body(), isRight ? z - moveDistance : z + moveDistance, moveDistance / moveSpeed)
            .SetEase(Ease::Linear)
            .OnComplete(target->Guarded([enemy = target] { Arrive(*enemy); }));
    }

    void Leave() override { animator->speed = 1; }

    static void Arrive(Enemy& plane) {
        if (plane.attackTargetObj) {
            plane.attackTargetObj->SetReceiveAttack(plane.GetDamage(), kZero, false, HurtType::Red, 0, false);
        }
        // Out of view too: else it would stay, unhurt, and hold up its zone.
        plane.HitSelf(plane.curHp);
    }
};

REGISTER(DashMonster3, StateBehaviour, FIELDS(dashSpeed, dashhurt, hurtType, dashAC));
REGISTER(RoarMonster3, StateBehaviour, FIELDS(roraAudio));
REGISTER(WalkMonster6, StateBehaviour, FIELDS(walkAudio));
REGISTER(IdleMonster6, IdlePigNormal);
REGISTER(EnterMonster6, StateBehaviour, FIELDS(jumpAudio));
REGISTER(LaughFox, StateBehaviour);
REGISTER(JiMuFeiJiAttack, StateBehaviour, FIELDS(moveDistance, moveSpeed));
