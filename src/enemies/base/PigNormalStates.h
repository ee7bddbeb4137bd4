#pragma once

#include "enemies/base/ActorBehaviour.h"
#include "enemies/base/Enemy.h"

// The common behaviours that other kinds build on. The rest of the set is in the source file.

/// Attacks a target within reach, and otherwise sets off.
class IdlePigNormal : public ActorState<Enemy, Enemy::StateEnum::Idle> {
protected:
    void Act(const AnimatorStateInfo& state) override;
    virtual void SetAttack();
};

/// Plays the death animation, and then starts the death sequence.
class DeadPigNormal : public ActorState<Enemy, Enemy::StateEnum::Dead> {
public:
    float rotateSpeed = 10;   // toward the way that a dead line takes
    bool isJuMuFeJi = false;  // the sequence starts at once

protected:
    void Enter() override;
    void Act(const AnimatorStateInfo& state) override;

private:
    bool isAlreadyDead = false;
    bool isAlreadyPlayDead = false;
};
