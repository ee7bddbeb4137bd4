#include "enemies/base/ActorBehaviour.h"
#include "enemies/base/NormalSkill.h"
#include "enemies/fly/SpecialEnemy.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "framework/effects/AnimatorEvent.h"

namespace {

using FlierState = ObjectBase::StateEnum;

}  // namespace

/// Hits shake it, but do not break this pose.
class SpecialIdleSpecialEnemy : public PassingState<SpecialEnemy, FlierState::SpecialIdle, FlierState::Move> {};
class HurtSpecialEnemy : public PassingState<SpecialEnemy, FlierState::Hurt, FlierState::Move> {};
class DialogSpecialEnemy : public PassingState<SpecialEnemy, FlierState::Dialog, FlierState::Move> {};

/// Plays the death's effects, and hides the flier early in it.
class DeadSpecialEnemy : public ActorState<SpecialEnemy, FlierState::Dead> {
    static constexpr float kHiddenAt = 0.1f;

    void Enter() override {
        if (target->deadEvent) {
            target->deadEvent->SetInit();
        }
    }

    void Act(const AnimatorStateInfo& state) override {
        if (target->deadEvent) {
            target->deadEvent->UpdateAnima(state);
        }
        if (state.normalizedTime >= kHiddenAt && Body().IsActive()) {
            Body().Hide();
        }
    }
};

/// Runs the attack of the flier's index at the attack's own pace, and goes back to idling when it is over.
template <class Flier, auto kState>
class AttackFlier : public ActorState<Flier, kState> {
    void Enter() override {
        attack = this->target->attacks[this->target->curAttackI];
        attack->Owner().Show();
    }

    void Act(const AnimatorStateInfo& state) override {
        attack->Pace(*this->animator, state.normalizedTime);
        if (!attack->Owner().IsActive()) {
            this->animator->speed = 1;
            this->target->SetState(FlierState::Idle);
        }
    }

    void Leave() override {
        // An attack cut short must not leave the next clips at its pace.
        this->animator->speed = 1;
        if (attack && attack->Owner().IsActive()) {
            attack->Owner().Hide();
        }
    }

    Ref<NormalSkill> attack;
};

class AttackEyeEnemy : public AttackFlier<EyeEnemy, FlierState::Attack> {};
class AttackEliteEyeEnemy : public AttackFlier<EliteEyeEnemy, FlierState::Attack> {};

/// The ball bursts, and then the body falls.
class DeadDaZui : public ActorState<DaZuiEnemy, FlierState::Dead> {
    void Enter() override {
        if (target->ball) {
            target->ball->Hide();
        }
        if (target->ballBomEffect) {
            target->ballBomEffect->Show();
        }
        target->myShowHpBar.SetDispose();
    }

    void Act(const AnimatorStateInfo& state) override { GoOnAtEnd(state, FlierState::Down); }
};

class DownDaZui : public ActorState<DaZuiEnemy, FlierState::Down> {
public:
    float downSpeed = 10;
    float delayDeadTm = 2;  // seconds of falling

private:
    void Enter() override { deadTime = Tool::time + delayDeadTm; }

    void Act(const AnimatorStateInfo& /*state*/) override {
        Body().MoveBy(-Body().Up() * (downSpeed * Tool::deltaTime));
        if (Tool::time >= deadTime) {
            Body().Hide();
        }
    }

    float deadTime = 0;
};

REGISTER(SpecialIdleSpecialEnemy, StateBehaviour);
REGISTER(HurtSpecialEnemy, StateBehaviour);
REGISTER(DialogSpecialEnemy, StateBehaviour);
REGISTER(DeadSpecialEnemy, StateBehaviour);
REGISTER(AttackEyeEnemy, StateBehaviour);
REGISTER(AttackEliteEyeEnemy, StateBehaviour);
REGISTER(DeadDaZui, StateBehaviour);
REGISTER(DownDaZui, StateBehaviour, FIELDS(downSpeed, delayDeadTm));
