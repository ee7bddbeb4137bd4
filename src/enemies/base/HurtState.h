#pragma once

#include "enemies/base/ActorBehaviour.h"
#include "framework/effects/AnimatorEvent.h"

/// The Hurt state of an enemy: the clip's hurt events begin again on entering and play along with it. `Reel` says
/// what comes after the clip, or meanwhile.
template <class Actor, auto kState>
class HurtState : public ActorState<Actor, kState> {
protected:
    virtual void Reel(const AnimatorStateInfo& state) = 0;

private:
    void Enter() override {
        if (this->target->hurtEvent) {
            this->target->hurtEvent->SetInit();
        }
    }

    void Act(const AnimatorStateInfo& state) override {
        if (this->target->hurtEvent) {
            this->target->hurtEvent->UpdateAnima(state);
        }
        Reel(state);
    }
};
