#pragma once

#include "engine/animation/Animator.h"

// The behaviours on an actor's animator states decide what the actor does next. A typical one:
//
//     class RoarOgre : public ActorState<Ogre, Ogre::StateEnum::Roar> {
//         void Enter() override { target->roarEffect->Show(); }
//         void Act(const AnimatorStateInfo& state) override { GoOnAtEnd(state, State::Idle); }
//     };
//     REGISTER(RoarOgre, StateBehaviour);

/// A state behaviour that works on the `Actor` above its animator, whatever state that actor is in.
template <class Actor>
class ActorBehaviour : public StateBehaviour {
protected:
    /// These run only once the actor has been found.
    virtual void Enter() {}
    virtual void Act(const AnimatorStateInfo& /*state*/) {}
    virtual void Leave() {}

    /// Whether Act runs at this step.
    virtual bool IsInCharge() const { return true; }

    /// The actor's own object.
    Object& Body() const { return target->Owner(); }

    Ref<Actor> target;
    Ref<Animator> animator;

private:
    void OnEnter(Animator& playing, const AnimatorStateInfo& /*state*/) final {
        animator = playing;
        if (const Ref<Object> parent = playing.Owner().Parent(); parent && !target) {
            target = parent->template Get<Actor>();
        }
        if (target) {
            Enter();
        }
    }

    void OnUpdate(Animator& playing, const AnimatorStateInfo& state) final {
        if (!target) {
            OnEnter(playing, state);
        } else if (IsInCharge()) {
            Act(state);
        }
    }

    void OnExit(Animator& /*playing*/, const AnimatorStateInfo& /*state*/) final {
        if (target) {
            Leave();
        }
    }
};

/// The behaviour of one of an actor's states. It acts only while the actor's `curStateType` is that state, since the
/// animator follows the actor a step late.
template <class Actor, auto kState>
class ActorState : public ActorBehaviour<Actor> {
protected:
    using State = decltype(kState);

    bool IsInCharge() const override { return this->target->curStateType == kState; }

    /// Asks for the next state once the clip has played through.
    void GoOnAtEnd(const AnimatorStateInfo& state, State next) {
        if (state.HasEnded()) {
            this->target->SetState(next);
        }
    }
};

/// A state that only plays its clip, and then asks for the next one.
template <class Actor, auto kState, decltype(kState) kNext>
class PassingState : public ActorState<Actor, kState> {
protected:
    void Act(const AnimatorStateInfo& state) override { this->GoOnAtEnd(state, kNext); }
};
