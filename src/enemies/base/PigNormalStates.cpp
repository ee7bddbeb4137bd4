/*
 * Drives an enemy through its states, one class for each, which hand over to one another through
 * SetState. Idle and Walk alternate until the target can be attacked, and Attack returns to Idle
 * once its skill has hidden itself. Knock-downs pass through Up back to Idle, while a bubble's
 * fall ends in Hurt, which leads to Idle or to death. The bubble states also move the enemy
 * between the ground and sky lists in Data, which have to agree with where it is.
 */
#include "enemies/base/PigNormalStates.h"

#include "enemies/base/HurtState.h"
#include "enemies/base/NormalSkill.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "player/skills/Tornado.h"
#include "player/tank/Player.h"
#include "state/Data.h"

namespace {

using EnemyState = Enemy::StateEnum;

// The Contains test keeps an enemy from being listed twice when it is already in the target list.
void MoveBetweenLists(Ref<Biont> biont, List<Ref<Biont>>& from, List<Ref<Biont>>& to) {
    from.Remove(biont);
    if (!to.Contains(biont)) {
        to.Add(biont);
    }
}

}  // namespace

// Fighting

REGISTER(IdlePigNormal, StateBehaviour);

// One that attacked from beyond the view's edge could not be hit back: it walks in first, as the walk does.
void IdlePigNormal::Act(const AnimatorStateInfo& /*state*/) {
    // WalkPigNormal stops on these same three conditions. If the two tests differed, an enemy
    // could flip between Idle and Walk without ever attacking.
    if (!target->isDontAttack && target->IsTargetInReach() && target->GetBeInCamera()) {
        SetAttack();
    } else {
        target->SetState(State::Walk);
    }
}

// While the cooldown runs this does nothing, so the enemy stays in Idle and Act asks again.
void IdlePigNormal::SetAttack() {
    if (target->oldAttackCD <= 0) {
        target->SetState(State::Attack);
    }
}

/// Walks until its target is within reach and it is in view itself.
class WalkPigNormal : public ActorState<Enemy, EnemyState::Walk> {
    void Act(const AnimatorStateInfo& /*state*/) override {
        if (!target->attackTargetObj || target->attackTargetObj->isDead) {
            target->SetState(State::Idle);
        } else if (target->isNeedWalkPath) {
            // With isNeedWalkPath set, this state neither moves the enemy nor stops it for an
            // attack.
            return;
        } else if (!target->isDontAttack && target->IsTargetInReach() && target->GetBeInCamera()) {
            target->SetState(State::Idle);
        } else {
            // An enemy with isNeedRotate always advances along kForward; any other goes the
            // opposite way when it does not face right.
            const Vec3 way = target->isNeedRotate || target->IsFaceRight() ? kForward : -kForward;
            Body().Translate(way * (target->MoveSpeed * Tool::deltaTime));
        }
    }
};

REGISTER(WalkPigNormal, StateBehaviour);

/// Runs the chosen attack to its end. An enemy without attacks hurts by contact instead.
class AttackPigNormal : public ActorState<Enemy, EnemyState::Attack> {
    void Enter() override {
        if (target->attacks.empty()) {
            // The first contact hit also waits for a full cooldown.
            attckeCD = target->newAttackCD;
        } else {
            attack = target->attacks[target->curAttackI];
            attack->Owner().Show();
        }
    }

    void Act(const AnimatorStateInfo& state) override {
        if (attack) {
            attack->Pace(*animator, state.normalizedTime);
            // The skill hides its own object when it is done, and that is the only sign of the end
            // that is looked for here.
            if (!attack->Owner().IsActive()) {
                target->SetState(State::Idle);
            }
        } else if (target->IsTargetInReach()) {
            HitByContact();
        } else if (target->attackTargetObj) {
            Log::Info("设置怪物idel");
            target->SetState(State::Walk);
        }
    }

    // Also runs when the attack is cut short: Pace has changed the animator's speed, which the
    // next clip must not inherit, and hiding the skill takes its shown steps away.
    void Leave() override {
        animator->speed = 1;
        if (attack) {
            attack->Owner().Hide();
        }
    }

    // Called only with the target in reach, so it uses attackTargetObj directly. With newAttackCD
    // at 1.5, contact hurts once every 1.5 seconds or so; time past zero is not carried over.
    void HitByContact() {
        attckeCD -= Time::Delta();
        if (attckeCD <= 0) {
            target->attackTargetObj->SetReceiveAttack(target->GetDamage(), kZero, false, HurtType::Red, 0, false);
            attckeCD = target->newAttackCD;
        }
    }

    Ref<NormalSkill> attack;
    float attckeCD = 0;  // seconds until the next contact hit
};

REGISTER(AttackPigNormal, StateBehaviour);

/// Waits until the player comes near, or, in the state "ComeIdleJump", until it has jumped in.
class ComeIdlePigNormal : public ActorBehaviour<Enemy> {
    void Act(const AnimatorStateInfo& state) override {
        const Object& player = Player::self->Owner();
        const bool isJumping = state.IsName("ComeIdleJump");
        // The end of the jump wakes the enemy however far away the player is, and isAwake keeps
        // this from happening twice.
        if (isJumping && !target->isAwake && state.HasEnded()) {
            Log::Info("跳火车动画播放完毕激活怪物");
            Wake();
            target->LookAlongZ(player);
        }

        // Only the distance along z counts: with a radius of 30, an enemy at 125 notices a player
        // at 100.
        const bool isNear = std::abs(Body().Position().z - player.Position().z) < target->detectionRadius;
        // The state is tested after the jump's Wake, whose SetComeState may already have moved the
        // enemy on.
        if (target->curStateType != EnemyState::ComeIdle || !(isNear || target->isAwake)) {
            return;
        }
        // Nearness does not wake an enemy in mid-jump; it only has its model faced below.
        if (!isJumping) {
            Log::Info("激活物体");
            Wake();
            if (target->isNeedRotate) {
                target->LookAlongZ(player);
            }
        }
        target->FaceModel(target->IsFaceRight());
    }

    void Wake() {
        target->isAwake = true;
        target->SetComeState();
    }
};

REGISTER(ComeIdlePigNormal, StateBehaviour);

// Being hit

/// Reels from a hard hit. An enemy that lost its last hit points in a tornado dies here.
class HurtPigNormal : public HurtState<Enemy, EnemyState::Hurt> {
    void Reel(const AnimatorStateInfo& state) override {
        // Tested before GoOnAtEnd, which would otherwise send an enemy without hit points back to
        // Idle.
        if (state.HasEnded() && target->curHp <= 0) {
            target->GoToDead();
        } else {
            GoOnAtEnd(state, State::Idle);
        }
    }
};

/// Knocked down.
class DownPigNormal : public PassingState<Enemy, EnemyState::Down, EnemyState::Up> {};

/// Knocked away.
class FlyAwayPigNormal : public PassingState<Enemy, EnemyState::FlyAway, EnemyState::Up> {};

/// Getting up from either.
class UpPigNormal : public PassingState<Enemy, EnemyState::Up, EnemyState::Idle> {};

/// Stunned. The debuff's timer ends it.
class DizzyPigNormal : public ActorState<Enemy, EnemyState::Dizzy> {};

REGISTER(HurtPigNormal, StateBehaviour);
REGISTER(DownPigNormal, StateBehaviour);
REGISTER(FlyAwayPigNormal, StateBehaviour);
REGISTER(UpPigNormal, StateBehaviour);
REGISTER(DizzyPigNormal, StateBehaviour);

// Captures

/// Whirls with the tornado that holds it.
class AdsorptionPigNormal : public ActorState<Enemy, EnemyState::Adsorption> {
    void Enter() override { target->SetShadowShown(false); }
    void Leave() override { target->SetShadowShown(true); }

    void Act(const AnimatorStateInfo& /*state*/) override {
        const Object& center = *target->tornado->MiddleCenterTF;
        // Follows the tornado in x and z but keeps its own height. The tornado must stay set for
        // as long as this state lasts.
        Body().SetPosition(WithY(center.Position(), Body().Position().y));
        Body().SetRotation(center.Rotation());
    }
};

REGISTER(AdsorptionPigNormal, StateBehaviour);

/// Rises in a bubble, out of harm's way, and then floats there as a target in the sky.
class BubbleControlPigNormal : public ActorState<Enemy, EnemyState::BubbleControl> {
public:
    float transformTm = 2;  // seconds of rising
    float targetH = 20;
    Vec3 targetScale{1.2f};
    float bubbleStayTm = 5;

private:
    void Enter() override {
        target->SetShadowShown(false);
        endTransformTm = Tool::time + transformTm;
        // Growing from 1 to 1.2 in 2 seconds gives 0.1 a second. transformTm is a divisor here and
        // in Act, so it must be above 0.
        scaleSpeed = (targetScale - Body().LocalScale()) / transformTm;
        isOver = false;
    }

    void Act(const AnimatorStateInfo& /*state*/) override {
        if (Tool::time < endTransformTm) {
            // targetH is a climb from the starting height, not a height in the world: 20 over 2
            // seconds is 10 a second.
            Body().MoveBy(kUp * (targetH / transformTm * Tool::deltaTime));
            Body().SetLocalScale(Body().LocalScale() + scaleSpeed * Tool::deltaTime);
        } else if (!isOver) {
            isOver = true;
            StartFloating();
        }
    }

    // Runs once per bubble, guarded by isOver. Setting the scale outright removes the error left
    // by frame steps. The shadow stays hidden, and BubbleDownPigNormal shows it again on landing.
    void StartFloating() {
        MoveBetweenLists(target, Data::self->curGroundEnemyBionts, Data::self->curSkyEnemyBionts);
        target->BeInvincible = false;
        target->inBubble = true;
        Body().SetLocalScale(targetScale);
        target->After(bubbleStayTm, [enemy = target] { enemy->SetBubbleDown(); });
    }

    float endTransformTm = 0;
    Vec3 scaleSpeed;
    bool isOver = false;
};

REGISTER(BubbleControlPigNormal, StateBehaviour, FIELDS(transformTm, targetH, targetScale, bubbleStayTm));

/// Drops out of a burst bubble, down to the tank's height.
class BubbleDownPigNormal : public ActorState<Enemy, EnemyState::BubbleDown> {
public:
    float bubbleDownSpeed = 70;

private:
    void Act(const AnimatorStateInfo& /*state*/) override {
        Body().Translate(-kUp * (bubbleDownSpeed * Tool::deltaTime));
        // At speed 70 a frame of 0.02 seconds drops 1.4, so the enemy rarely meets the tank's
        // height exactly; hence the <= test.
        if (Body().Position().y <= Player::self->Owner().Position().y) {
            target->myRigidbody->useGravity = true;
            MoveBetweenLists(target, Data::self->curSkyEnemyBionts, Data::self->curGroundEnemyBionts);
            target->SetShadowShown(true);
            target->SetState(State::Hurt);
        }
    }
};

REGISTER(BubbleDownPigNormal, StateBehaviour, FIELDS(bubbleDownSpeed));

// Dying

REGISTER(DeadPigNormal, StateBehaviour, FIELDS(rotateSpeed, isJuMuFeJi));

// Clears both one-shot flags, so that a later death of the same enemy runs its sequence again.
void DeadPigNormal::Enter() {
    isAlreadyDead = false;
    isAlreadyPlayDead = false;
}

void DeadPigNormal::Act(const AnimatorStateInfo& state) {
    if (target->isHaveDeadLine) {
        // Each frame covers a share of the turn that remains, about 0.2 at speed 10 and 0.02
        // seconds, so the turn slows as it nears lookQua.
        Body().SetRotation(Slerp(Body().Rotation(), target->lookQua, rotateSpeed * Tool::deltaTime));
    }
    if (!isAlreadyDead && (isJuMuFeJi || state.HasEnded())) {
        isAlreadyDead = true;
        target->ShowDead();
    }
    // deadClipTime is a share of the animation: 0.6 means 60 percent through. With isJuMuFeJi set,
    // this clip is left out.
    if (!isJuMuFeJi && !isAlreadyPlayDead && target->isNeedDeadClip && state.normalizedTime >= target->deadClipTime) {
        isAlreadyPlayDead = true;
        target->ShowDeadClip();
    }
}
