#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/AnimatorPose.h"
#include "engine/animation/PartFinder.h"

/// One animator's run through its graph: parameters, state, time, behaviours and events.
class AnimatorMachine {
public:
    /// Binds the graph to the animator's parts. Whatever is missing there is a content error.
    AnimatorMachine(Animator& animator, std::shared_ptr<const AnimatorGraph> graph, PartFinder finder);

    void Reset();
    void SetParameter(std::string_view name, float value);
    float Parameter(std::string_view name) const;
    void Play(int newState, float normalizedTime);
    void Step(float seconds);

    AnimatorStateInfo Info() const { return InfoOf(current); }
    std::vector<StateBehaviour*> Behaviours() const;

private:
    /// One stay in a state.
    struct Visit {
        int state = AnimatorGraph::kNoState;
        int clip = 0;
        double time = 0;  // normalised
        unsigned number = 0;
    };

    struct BoundEvent {
        const AnimationEvent* event = nullptr;
        std::vector<Ref<Component>> receivers;
    };

    using Callback = void (StateBehaviour::*)(Animator&, const AnimatorStateInfo&);

    void MakeBehaviours();
    void BindEvents(PartFinder& finder);

    void BeginVisit(int state, double time);
    void BeginBlend();
    void EnterCurrent();
    void TakeTransition();
    const AnimatorTransition* ChooseFromAnyState() const;
    const AnimatorTransition* ChooseExit() const;
    void UseUpTriggers(const AnimatorTransition& transition);
    void Advance(float seconds);
    void ShowPose();
    void FireEvents();
    void Notify(const Visit& visit, Callback callback);
    AnimatorStateInfo InfoOf(const Visit& visit) const;

    Animator& animator;
    std::shared_ptr<const AnimatorGraph> graph;
    AnimatorPose pose;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours;  // by state
    std::vector<std::vector<BoundEvent>> events;                           // by clip

    std::vector<float> parameters;
    std::vector<double> parameterClocks;
    std::vector<bool> isStale;  // by parameter: not written since something else chose the state

    Visit current;
    Visit entered;  // the visit that the behaviours know of; it lags behind after Play
    double eventsFiredUpTo = 0;
    double clock = 0;
    float blendSecondsLeft = 0;
    bool hasShownPose = false;
    bool isStepping = false;
};
