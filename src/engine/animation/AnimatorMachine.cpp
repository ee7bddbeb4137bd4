/*
 * Plays a shared graph for one animator. The constructor creates the behaviours and looks up who
 * receives each event; after that, Step does the work. A step enters the pending visit, takes at
 * most one transition, advances time, shows the pose, fires the events passed and updates the
 * behaviours. Each visit has a number, and comparing the current with the entered one reveals that
 * game code has begun another in the meantime. Play and Reset only begin a visit, whose behaviours
 * hear of it in a later stage or step.
 */
#include "engine/animation/AnimatorMachine.h"

#include <fmt/core.h>

#include "engine/reflect/ClassInfo.h"

namespace {

// Collects every component of the named parts that has the operation with this number of
// arguments. The arguments are checked now, so that a mistake shows at binding and not when the
// clip gets there.
std::vector<Ref<Component>> FindReceivers(const AnimationEvent& event, PartFinder& finder) {
    const int argumentCount = static_cast<int>(event.arguments.size());
    const std::vector<Object*>& parts = finder.Find(event.isOptional ? event.parts + "?" : event.parts, event.source);
    std::vector<Ref<Component>> receivers;
    for (Object* part : parts) {
        for (const auto& component : part->Components()) {
            const ClassInfo* type = ClassInfo::Find(typeid(*component));
            if (const CallInfo* call = type ? type->FindCall(event.operation, argumentCount) : nullptr) {
                call->checkArguments(event.arguments, part);
                receivers.emplace_back(component.get());
            }
        }
    }
    // One receiver among all the parts is enough.
    if (receivers.empty() && !parts.empty() && !event.isOptional) {
        event.source.Fail(fmt::format("no component of \"{}\" has an operation \"{}\" with {} arguments",
                                      parts.front()->Path(), event.operation, argumentCount));
    }
    return receivers;
}

}  // namespace

// The pose is built from the member graph, not from the parameter, which has been moved from by
// then. Reset comes last and puts the machine into the default state.
AnimatorMachine::AnimatorMachine(Animator& animator, std::shared_ptr<const AnimatorGraph> sharedGraph,
                                 PartFinder finder)
    : animator(animator), graph(std::move(sharedGraph)), pose(*graph, animator.Owner(), finder) {
    MakeBehaviours();
    BindEvents(finder);
    Reset();
}

void AnimatorMachine::MakeBehaviours() {
    for (const AnimatorState& state : graph->states) {
        // States without behaviours get an empty list too, so that the state's index fits.
        auto& ofState = behaviours.emplace_back();
        for (const auto& [type, fields] : state.behaviours) {
            ofState.push_back(type->Create<StateBehaviour>());
            type->ReadFields(InstanceOf(*ofState.back()), fields, &animator.Owner());
        }
    }
}

void AnimatorMachine::BindEvents(PartFinder& finder) {
    for (const AnimationClip& clip : graph->clips) {
        auto& ofClip = events.emplace_back();
        for (const AnimationEvent& event : clip.events) {
            // The pointer leads into the shared graph, which the machine keeps alive.
            ofClip.push_back({&event, FindReceivers(event, finder)});
        }
    }
}

// Parameters are set before the visit begins, since choosing its clip reads them. Clearing the
// entered visit means that the old state gets no OnExit. The visit number goes on counting, so a
// step under way notices the reset. The pose is released last because that may run game code,
// which then finds everything else in order.
void AnimatorMachine::Reset() {
    const int count = graph->parameters.Count();
    parameters.resize(count);
    for (int index = 0; index < count; ++index) {
        parameters[index] = graph->parameters[index].initial;
    }
    parameterClocks.assign(count, 0);
    isStale.assign(count, false);
    clock = 0;
    hasShownPose = false;
    entered = {};
    BeginVisit(graph->defaultState, 0);
    pose.Release();
}

// An unknown name is ignored. Writing the same value again also makes the parameter fresh, which
// lets its transitions from any state act once more.
void AnimatorMachine::SetParameter(std::string_view name, float value) {
    const int index = graph->parameters.Find(name);
    if (index != AnimatorParameters::kNone) {
        parameters[index] = value;
        isStale[index] = false;
    }
}

float AnimatorMachine::Parameter(std::string_view name) const {
    const int index = graph->parameters.Find(name);
    return index == AnimatorParameters::kNone ? 0 : parameters[index];
}

void AnimatorMachine::Play(int newState, float normalizedTime) {
    // Otherwise a condition that still holds would lead straight out of the state just played.
    isStale.assign(isStale.size(), true);
    BeginVisit(newState, std::max(normalizedTime, 0.0f));
}

std::vector<StateBehaviour*> AnimatorMachine::Behaviours() const {
    std::vector<StateBehaviour*> all;
    for (const auto& ofState : behaviours) {
        for (const auto& behaviour : ofState) {
            all.push_back(behaviour.get());
        }
    }
    return all;
}

// Behaviours, events and parts that are shown all run game code, which may play another state or hide the object.
// Either begins a new visit, and what remains of the step belongs to the old one, so it is dropped.
void AnimatorMachine::Step(float seconds) {
    // Game code may call Step from within a step; the inner call does nothing.
    if (std::exchange(isStepping, true)) {
        return;
    }
    const unsigned enteredBefore = entered.number;
    const auto isUndisturbed = [&] { return entered.number == current.number; };
    animator.Safely([&] {
        EnterCurrent();
        if (isUndisturbed()) {
            TakeTransition();
        }
        if (isUndisturbed()) {
            Advance(seconds);
            // Needs no check of its own, as Advance runs no game code.
            ShowPose();
        }
        if (isUndisturbed()) {
            FireEvents();
        }
        // A visit entered during this step has had OnEnter and gets its first OnUpdate in the
        // next.
        if (isUndisturbed() && entered.number == enteredBefore) {
            Notify(current, &StateBehaviour::OnUpdate);
        }
    });
    isStepping = false;
}

void AnimatorMachine::BeginVisit(int state, double time) {
    current = {state, graph->states[state].ChooseClip(parameters), time, current.number + 1};
    // FireEvents leaves out its lower bound, so the bound lies just below the start and an event
    // exactly there still fires.
    eventsFiredUpTo = std::nextafter(time, -1.0);
    blendSecondsLeft = 0;
}

// Must follow BeginVisit, which clears the remaining time and sets the state whose blend length is
// used. Before the first pose there is nothing to blend from.
void AnimatorMachine::BeginBlend() {
    if (hasShownPose) {
        pose.BeginBlend();
        blendSecondsLeft = graph->states[current.state].blendSeconds;
    }
}

void AnimatorMachine::EnterCurrent() {
    const unsigned visitNumber = current.number;
    if (entered.number == visitNumber) {
        return;
    }
    // Cleared before OnExit runs: if that plays another state, the old one is not told twice that
    // it was left, and the visit that was about to start is skipped.
    const Visit left = std::exchange(entered, {});
    if (left.state != AnimatorGraph::kNoState) {
        Notify(left, &StateBehaviour::OnExit);
    }
    if (current.number == visitNumber) {
        // Chosen again, because parameters may have changed since the visit began.
        current.clip = graph->states[current.state].ChooseClip(parameters);
        // Set before OnEnter, so that a state which plays another one from there still gets its
        // OnExit.
        entered = current;
        Notify(current, &StateBehaviour::OnEnter);
    }
}

// A transition from any state goes before the exits. If it leads to the current state, its
// triggers are used up but the state does not restart, and the exits get their turn.
void AnimatorMachine::TakeTransition() {
    const AnimatorTransition* transition = ChooseFromAnyState();
    if (transition) {
        UseUpTriggers(*transition);
    }
    const bool isFromAnyState = transition && transition->target != current.state;
    if (!isFromAnyState) {
        transition = ChooseExit();
    }
    if (!transition) {
        return;
    }
    UseUpTriggers(*transition);
    // Suppose mode 2 leads to an attack from any state and the attack's "next" leads to idle. With
    // mode still 2 the attack would start again at once; being stale, mode has to be written
    // first. A transition without triggers from any state leaves the parameters fresh, so they go
    // on steering.
    if (!isFromAnyState || transition->hasTrigger) {
        isStale.assign(isStale.size(), true);
    }
    BeginVisit(transition->target, 0);
    BeginBlend();
    EnterCurrent();
}

const AnimatorTransition* AnimatorMachine::ChooseFromAnyState() const {
    for (const AnimatorTransition& transition : graph->fromAnyState) {
        // Only the first test's parameter decides on freshness. Triggers need none, as they fall
        // back to 0 when used.
        const bool isArmed = transition.hasTrigger || !isStale[transition.tests.front().parameter];
        if (isArmed && transition.Holds(parameters, current.time)) {
            return &transition;
        }
    }
    return nullptr;
}

const AnimatorTransition* AnimatorMachine::ChooseExit() const {
    for (const AnimatorTransition& transition : graph->states[current.state].exits) {
        if (transition.Holds(parameters, current.time)) {
            return &transition;
        }
    }
    return nullptr;
}

// A trigger that was set stays set until a chosen transition tests it.
void AnimatorMachine::UseUpTriggers(const AnimatorTransition& transition) {
    for (const AnimatorTransition::Test& test : transition.tests) {
        if (graph->parameters[test.parameter].isTrigger) {
            parameters[test.parameter] = 0;
        }
    }
}

// A change of variant stays within the visit and keeps the normalised time: halfway through a 2 s
// clip becomes halfway through a 1 s one, with a blend between them. The entered visit is updated
// as well, so that OnExit reports the latest time.
void AnimatorMachine::Advance(float seconds) {
    const int clip = graph->states[current.state].ChooseClip(parameters);
    if (std::exchange(current.clip, clip) != clip) {
        BeginBlend();
    }
    current.time += static_cast<double>(seconds) / graph->clips[clip].length;
    entered = current;
    clock += seconds;
    blendSecondsLeft = std::max(blendSecondsLeft - seconds, 0.0f);
    for (std::size_t index = 0; index < parameters.size(); ++index) {
        // Sums up the parameter over time: a value of 2 held for 0.5 s adds 1.
        parameterClocks[index] += parameters[index] * seconds;
    }
}

void AnimatorMachine::ShowPose() {
    const AnimationClip& clip = graph->clips[current.clip];
    // Rises from 0 to 1: with 0.05 s left of 0.2 s it is 0.75.
    const float blend = blendSecondsLeft > 0 ? 1 - blendSecondsLeft / graph->states[current.state].blendSeconds : 1;
    // Set before the pose is shown, as game code run by that may reset the machine and clear the
    // flag.
    hasShownPose = true;
    // The tracks that always run get the machine's clock, which does not restart with a visit.
    pose.Show(current.clip, {current.time, current.time * clip.length, clip.loops, parameters, parameterClocks},
              {clock, clock, true, parameters, parameterClocks}, blend);
}

// Fires events later than the last call's time and up to now, lap by lap. For a looping clip going
// from 0.9 to 2.1, an event at 0.5 fires once, at 1.5, and one at 0 fires twice, at 1 and 2. A
// clip that does not loop has only lap 0.
void AnimatorMachine::FireEvents() {
    // The time as the game reads it: whoever sees that a clip has ended has had its last event.
    const double now = static_cast<float>(current.time);
    const double before = std::exchange(eventsFiredUpTo, now);
    const Visit visit = current;
    const double lastLap = graph->clips[visit.clip].loops ? std::floor(now) : 0;
    for (double lap = std::max(std::floor(before), 0.0); lap <= lastLap; ++lap) {
        for (const auto& [event, receivers] : events[visit.clip]) {
            if (lap + event->time <= before || lap + event->time > now) {
                continue;
            }
            for (const Ref<Component>& receiver : receivers) {
                if (receiver) {
                    receiver->CallByName(event->operation, event->arguments);
                }
            }
            // Checked after each event, so all receivers of one event are called even if the first
            // plays another state.
            if (current.number != visit.number) {
                return;
            }
        }
    }
}

void AnimatorMachine::Notify(const Visit& visit, Callback callback) {
    const auto& ofState = behaviours[visit.state];
    if (ofState.empty()) {
        return;
    }
    // Taken before the loop, because the visit may be the current one, which a callback can
    // replace.
    const AnimatorStateInfo info = InfoOf(visit);
    for (const auto& behaviour : ofState) {
        animator.Safely([&] { std::invoke(callback, *behaviour, animator, info); });
    }
}

AnimatorStateInfo AnimatorMachine::InfoOf(const Visit& visit) const {
    return {graph->states[visit.state].name, graph->clips[visit.clip].length, static_cast<float>(visit.time)};
}
