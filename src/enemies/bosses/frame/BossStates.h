#pragma once

#include "enemies/base/ActorBehaviour.h"
#include "enemies/bosses/frame/BossFrame.h"
#include "enemies/bosses/frame/CyclingBoss.h"
#include "framework/base/Tool.h"

// The behaviours that the bosses' own are built on.

/// Walks a boss toward the tank until it stands at its place in the view.
template <class Kind, Enemy::StateEnum kState>
class BossWalkIn : public ActorState<Kind, kState> {
public:
    float bossEndPosOfView = 0.5f;  // view widths before the tank

protected:
    virtual void Arrive() = 0;

    /// Each frame of the walk, after the step.
    virtual void WhileWalking() {}

    /// When the walk that starts now ends.
    virtual float EndTime() {
        return BossFrame::WalkInEndTime(this->Body().Position(), this->target->MoveSpeed, bossEndPosOfView);
    }

    void Enter() override { endWalkTm = EndTime(); }

    void Act(const AnimatorStateInfo& /*state*/) override {
        if (Tool::time < endWalkTm) {
            this->Body().Translate(kForward * (this->target->MoveSpeed * Tool::deltaTime));
            WhileWalking();
        } else {
            Arrive();
        }
    }

private:
    float endWalkTm = 0;
};

/// Waits for the next attack of the cycle.
class CyclingBossIdle : public ActorState<CyclingBoss, Enemy::StateEnum::Idle> {
protected:
    void Act(const AnimatorStateInfo& /*state*/) override { target->AttackWhenReady(); }
};

/// Runs the chosen attack, and clears it away however it ends.
class CyclingBossAttack : public ActorState<CyclingBoss, Enemy::StateEnum::Attack> {
protected:
    void Enter() override;
    void Act(const AnimatorStateInfo& state) override;
    void Leave() override;

private:
    Ref<NormalSkill> attack;
};
