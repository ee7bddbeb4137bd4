// The arrival of the monsters that come from the air. Once down they use the common behaviours.

#include "enemies/base/ActorBehaviour.h"
#include "enemies/droppers/BalloonPig.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Register.h"
#include "framework/base/Tool.h"
#include "framework/sound/SoundEffectMgr.h"
#include "player/tank/Player.h"

namespace {

using EnemyState = Enemy::StateEnum;

const Object& Tank() {
    return Player::self->Owner();
}

void MoveDown(Object& body, float speed) {
    body.Translate(-kUp * (speed * Tool::deltaTime));
}

void SetShown(const Ref<Object>& object, bool isShown) {
    if (object) {
        object->SetActive(isShown);
    }
}

}  // namespace

// Balloon pig

/// Rises beside the tank, where it hovers. It goes where the tank is even when that is dead, so that it can be beaten
/// after a revival.
class EnterBalloonPig : public ActorState<BalloonPig, EnemyState::Enter> {
public:
    Vec3 adjustPos;
    float upTm = 0;
    float targetH = 0;

private:
    void Enter() override {
        Body().MoveBy(adjustPos);
        target->SetBodys(true);
        const Vec3 tank = Tank().Position();
        Tween::Move(Body(), {tank.x, tank.y + targetH, target->bornPoint.z}, upTm)
            .OnComplete(target->Guarded([pig = target] {
                pig->BeInvincible = false;
                pig->SetCountDown();
            }));
    }
};

REGISTER(EnterBalloonPig, StateBehaviour, FIELDS(adjustPos, upTm, targetH));

/// Sinks from above the tank until it is `targetH` over it, and hovers there.
class EnterBalloonPigDown : public ActorState<BalloonPig, EnemyState::Enter> {
public:
    Vec3 adjustPos;
    float targetH = 0;
    float moveDownSpeed = 0;
    float speed = 0;
    bool isReachTarget = false;

private:
    void Enter() override {
        const Vec3 tank = Tank().Position();
        Body().SetPosition({tank.x + adjustPos.x, tank.y + adjustPos.y, Body().Position().z});
        speed = moveDownSpeed;
        isReachTarget = false;
        target->SetBodys(true);
    }

    void Act(const AnimatorStateInfo& /*state*/) override {
        MoveDown(Body(), speed);
        if (!isReachTarget && Body().Position().y - Tank().Position().y <= targetH && target->BeInvincible) {
            isReachTarget = true;
            target->BeInvincible = false;
            speed = 0;
            target->SetCountDown();
        }
    }
};

REGISTER(EnterBalloonPigDown, StateBehaviour, FIELDS(adjustPos, targetH, moveDownSpeed), STATE(speed, isReachTarget));

/// The balloon bursts.
class DownPreBalloonPig : public PassingState<BalloonPig, EnemyState::DownPre, EnemyState::FlyDown> {
public:
    AudioClip qiqiuBOMAC;

private:
    void Enter() override {
        SoundEffectMgr::self->SetPlayEffectAC(qiqiuBOMAC);
        SetShown(target->ball, false);
        SetShown(target->ballBomEffect, true);
    }
};

REGISTER(DownPreBalloonPig, StateBehaviour, FIELDS(qiqiuBOMAC));

/// Drops to the tank's height.
class FlyDownBalloonPig : public ActorState<Enemy, EnemyState::FlyDown> {
public:
    float fallDownSpeed = 0;

private:
    void Act(const AnimatorStateInfo& /*state*/) override {
        MoveDown(Body(), fallDownSpeed);
        if (Body().Position().y <= Tank().Position().y) {
            target->SetState(State::Land);
        }
    }
};

REGISTER(FlyDownBalloonPig, StateBehaviour, FIELDS(fallDownSpeed));

/// Lands, and from then on takes hits.
class LandBalloonPig : public ActorState<BalloonPig, EnemyState::Land> {
    void Enter() override { target->shoottarpos = target->shootTarPosOnLand; }

    void Act(const AnimatorStateInfo& state) override {
        if (!state.HasEnded()) {
            return;
        }
        target->isLand = true;
        target->BeInvincible = false;
        target->myRigidbody->useGravity = true;
        target->SetShadowShown(false);
        target->SetState(State::Idle);
    }
};

REGISTER(LandBalloonPig, StateBehaviour);

// Parachute monster

/// Opens its parachute, facing the camera, out of harm's way.
class BornJiangLuoSan : public ActorState<Monster1_jiangluosan, EnemyState::Born> {
    void Enter() override {
        Body().SetRotation(LookRotation(kRight));
        target->BeInvincible = true;
        SetShown(target->jiangluosan, true);
        target->SetShadowShown(false);
        SetShown(target->fallDownEffect, true);
        target->myRigidbody->useGravity = false;
    }

    void Act(const AnimatorStateInfo& state) override {
        MoveDown(Body(), target->movedownSpeed);
        GoOnAtEnd(state, State::FlyDown);
    }
};

/// Floats down until it is `jumpheigh` over the tank, and drops from there.
class FlyDownJiangLuoSan : public ActorState<Monster1_jiangluosan, EnemyState::FlyDown> {
public:
    float jumpheigh = 0;

private:
    void Act(const AnimatorStateInfo& /*state*/) override {
        MoveDown(Body(), target->movedownSpeed);
        if (Body().Position().y - Tank().Position().y <= jumpheigh) {
            target->myRigidbody->useGravity = true;
            target->SetState(State::Land);
        }
    }
};

/// Lands, drops the parachute and turns to the tank, or stays as it is when there is no tank to turn to.
class LandJiangLuoSan : public ActorState<Monster1_jiangluosan, EnemyState::Land> {
    void Enter() override {
        SetShown(target->jiangluosan, false);
        target->SetShadowShown(true);
        SetShown(target->fallDownEffect, false);
    }

    void Act(const AnimatorStateInfo& state) override {
        if (!state.HasEnded()) {
            return;
        }
        target->SetState(State::Idle);
        target->BeInvincible = false;
        target->FaceTargetOnLanding();
    }
};

REGISTER(BornJiangLuoSan, StateBehaviour);
REGISTER(FlyDownJiangLuoSan, StateBehaviour, FIELDS(jumpheigh));
REGISTER(LandJiangLuoSan, StateBehaviour);
