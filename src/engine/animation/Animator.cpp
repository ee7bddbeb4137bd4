/*
 * Ties the animator component to content, to reflection and to the frame, and leaves the playing
 * itself to an AnimatorMachine. The machine is built when first needed, so parameters can be set
 * or read before OnCreate. Enabling puts an animator on a shared list; StepAll walks it each frame
 * and afterwards drops those that have stopped or are gone. Writing and stepping need a shown
 * object, and hiding resets the machine.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorMachine.h"
#include "engine/content/Content.h"
#include "engine/content/ContentCheck.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/Register.h"

RECORD(AnimatorStateInfo, STATE(name, length, normalizedTime));
RECORD(StateBehaviour);
// The lambdas take std::string where the methods take views, and leave the start time of Play at
// its default of 0.
REGISTER(Animator, Component, FIELDS(graph, speed, realTime), CALLS(CurrentState),
         CALL_AS("SetInteger",
                 [](Animator& self, const std::string& name, int value) { self.SetInteger(name, value); }),
         CALL_AS("SetFloat", [](Animator& self, const std::string& name, float value) { self.SetFloat(name, value); }),
         CALL_AS("SetBool", [](Animator& self, const std::string& name, bool value) { self.SetBool(name, value); }),
         CALL_AS("SetTrigger", [](Animator& self, const std::string& name) { self.SetTrigger(name); }),
         CALL_AS("GetInteger", [](Animator& self, const std::string& name) { return self.GetInteger(name); }),
         CALL_AS("GetFloat", [](Animator& self, const std::string& name) { return self.GetFloat(name); }),
         CALL_AS("GetBool", [](Animator& self, const std::string& name) { return self.GetBool(name); }),
         CALL_AS("Play", [](Animator& self, const std::string& stateName) { self.Play(stateName); }));

namespace {

// Passes the name on as JSON, so a file is loaded the same way as when a component refers to it by
// name.
const ContentCheck animatorCheck("animators", ".json", [](const std::string& name) { AnimatorSource::FromJson(name); });

/// The running animators, in the order in which they first ran, and those that have stopped since the last frame.
std::vector<Ref<Animator>> listed;

}  // namespace

// Null gives a source without a graph, which the animator treats as having nothing to play.
AnimatorSource AnimatorSource::FromJson(const Json& json) {
    if (json.IsNull()) {
        return {};
    }
    if (!json.IsString()) {
        return {AnimatorGraph::Load(json)};
    }
    const std::string document = "animators/" + json.AsString();
    if (!Content::HasDocument(document)) {
        json.Fail(fmt::format("unknown animator \"{}\"", json.AsString()));
    }
    return {AnimatorGraph::Load(Content::Document(document))};
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetInteger(std::string_view parameter, int value) {
    // Parameters are floats, so whole numbers stay exact only up to 16,777,216 either way from 0.
    SetFloat(parameter, static_cast<float>(value));
}

void Animator::SetFloat(std::string_view parameter, float value) {
    // The order matters: a hidden object does not even get a machine built for it.
    if (Owner().IsShown() && Machine()) {
        machine->SetParameter(parameter, value);
    }
}

void Animator::SetBool(std::string_view parameter, bool value) {
    SetFloat(parameter, value ? 1 : 0);
}

void Animator::SetTrigger(std::string_view parameter) {
    SetBool(parameter, true);
}

int Animator::GetInteger(std::string_view parameter) const {
    return ToInt(GetFloat(parameter));
}

float Animator::GetFloat(std::string_view parameter) const {
    // Reading works while hidden and builds the machine if need be. Without a graph, each
    // parameter reads as 0, and so as false.
    return Machine() ? machine->Parameter(parameter) : 0;
}

bool Animator::GetBool(std::string_view parameter) const {
    return GetFloat(parameter) != 0;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    if (!HasState(stateName)) {
        Log::Warning("{} has no state \"{}\"", Describe(), stateName);
    } else if (Owner().IsShown()) {
        // HasState has shown that there is a graph, so the machine cannot be null here.
        Machine()->Play(graph.graph->FindState(stateName), normalizedTime);
    }
}

bool Animator::HasState(std::string_view stateName) const {
    // Asks the graph directly, which needs no machine.
    return graph.graph && graph.graph->FindState(stateName) != AnimatorGraph::kNoState;
}

AnimatorStateInfo Animator::CurrentState() const {
    return Machine() ? machine->Info() : AnimatorStateInfo();
}

void Animator::Step(float seconds) {
    if (Owner().IsShown() && Machine()) {
        // A negative speed holds the animation still instead of running it backwards.
        machine->Step(std::max(seconds * speed, 0.0f));
    }
}

void Animator::StepAll() {
    // By index: an animator that another one shows joins the list, and has its pose in this very frame.
    for (std::size_t index = 0; index < listed.size(); ++index) {
        // Taken as a plain pointer because a step may add to the list and move its elements, which
        // would break a reference into it.
        Animator* animator = listed[index].Pointer();
        if (animator && animator->IsRunning()) {
            animator->Safely([&] { animator->Step(animator->realTime ? Time::RealDelta() : Time::Delta()); });
        }
    }
    std::erase_if(listed, [](const Ref<Animator>& animator) {
        if (animator) {
            // Clears the flag of an animator that is about to be dropped, so that OnEnable can
            // list it again.
            animator->isListed = animator->IsRunning();
        }
        return !animator || !animator->isListed;
    });
}

void Animator::OnLoaded(const Json& /*source*/) {
    // Binding finds what the graph names and the parts lack. Templates have no further use for the result.
    Machine();
    // The next call that needs a machine builds a new one.
    machine.reset();
}

void Animator::OnCreate() {
    Machine();
}

void Animator::OnEnable() {
    // An animator disabled and enabled again between two frames is still listed. The flag keeps it
    // from being added twice and stepped twice in a frame.
    if (!std::exchange(isListed, true)) {
        listed.emplace_back(this);
    }
}

// Resetting now, and not on being shown, keeps what a parent writes to the animator in its own OnEnable.
void Animator::OnHidden() {
    // Tests the member and does not call Machine(), which would build one just to reset it.
    if (machine) {
        machine->Reset();
    }
}

// Const because the getters need it, hence the mutable member and the cast. The graph is looked at
// only while there is no machine, so assigning another one later does not rebuild it.
AnimatorMachine* Animator::Machine() const {
    if (!machine && graph.graph) {
        machine = std::make_unique<AnimatorMachine>(const_cast<Animator&>(*this), graph.graph, PartFinder(Owner()));
    }
    return machine.get();
}

std::vector<StateBehaviour*> Animator::Behaviours() const {
    return Machine() ? machine->Behaviours() : std::vector<StateBehaviour*>();
}
