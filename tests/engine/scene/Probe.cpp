/*
 * Registers the probe classes under the names and operations that the tests' JSON and messages
 * use, and keeps the shared list of events.
 */
#include "tests/engine/scene/Probe.h"

#include "engine/core/Strings.h"
#include "engine/reflect/Register.h"

ENUM(Probe::Mood, Calm, 生气);
RECORD(Probe::Link, FIELDS(object, probes));
REGISTER(Probe, Component, FIELDS(number, mood, target, links, binding), STATE(self, runTimeOnly), CALLS(Note, Add),
         CALL_AS("Double", [](Probe& probe) { probe.number *= 2; }),
         CALL_AS("Sum", [](int a, float b) { return a + b; }));
REGISTER(TickProbe, Probe);

std::string Probe::TakeEvents() {
    return Join(std::exchange(events, {}), " ");
}

void Probe::Note(const std::string& event) {
    events.push_back(Owner().Name() + "." + event);
    // Taken out before it runs, so an action fires once and may store a new one under the same
    // name.
    if (const auto action = inside.extract(event)) {
        action.mapped()();
    }
}
