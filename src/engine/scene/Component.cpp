/*
 * Runs a component's life cycle and starts its routines. RefreshRunning compares the flags with
 * the callbacks made so far and makes those that are due. Retire takes the same path at the end,
 * so a running component is disabled before it is destroyed.
 */
#include "engine/scene/Component.h"

#include <fmt/core.h>

#include "engine/core/TypeName.h"
#include "engine/reflect/Register.h"
#include "engine/scene/Routines.h"
#include "engine/scene/World.h"

RECORD(Component, CALLS(IsEnabled, SetEnabled));

namespace {

Routine Delayed(float seconds, std::function<void()> action) {
    // The action is a parameter by value, so the coroutine's frame keeps it through the wait.
    co_await Seconds(seconds);
    if (action) {
        action();
    }
}

}  // namespace

const ClassInfo& Component::Class() const {
    return ClassInfo::Of(typeid(*this));
}

void Component::SetEnabled(bool newEnabled) {
    enabled = newEnabled;
    if (created) {
        RefreshRunning();
    }
}

void Component::DestroyComponent() {
    World::Doom(*this);
}

RoutineHandle Component::Run(Routine routine) {
    if (!owner->IsShown()) {
        return {};
    }
    return Routines::Start(*this, std::move(routine), Routines::OnHide::Die);
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return Run(Delayed(seconds, std::move(action)));
}

RoutineHandle Component::AfterEvenIfHidden(float seconds, std::function<void()> action) {
    return Routines::Start(*this, Delayed(seconds, std::move(action)), Routines::OnHide::GoOn);
}

void Component::StopAllRoutines() {
    ++routineEpoch;
}

bool Component::CallByName(std::string_view operation, std::span<const Json> arguments) {
    const ClassInfo* type = ClassInfo::Find(typeid(*this));
    if (!type || !type->FindCall(operation, static_cast<int>(arguments.size()))) {
        return false;
    }
    Safely([&] { type->Call(InstanceOf(*this), operation, arguments, owner); });
    // True means that the operation was found, even if it threw.
    return true;
}

std::string Component::Describe() const {
    return fmt::format("{} ({})", owner->Path(), TypeName(typeid(*this)));
}

/// Brings the callbacks in line with the flags. Each step looks at them anew, as a callback may have changed them.
void Component::RefreshRunning() {
    if (std::exchange(owesOnHidden, false) && created) {
        Safely([this] { OnHidden(); });
    }
    if (!created && owner->IsShown() && !isDying) {
        // Set before the callback, so that a nested refresh does not create the component twice.
        created = true;
        Safely([this] { OnCreate(); });
    }
    // Worked out after OnCreate, which may have hidden or disabled the component.
    const bool shouldRun = enabled && owner->IsShown() && !isDying;
    if (running == shouldRun) {
        return;
    }
    running = shouldRun;
    if (running) {
        World::Enlist(*this);
        Safely([this] { OnEnable(); });
    } else {
        ++runCount;
        Safely([this] { OnDisable(); });
    }
}

void Component::Retire() {
    isDying = true;
    RefreshRunning();
    // The exchange lets OnDestroy run once, even if Retire is called again.
    if (std::exchange(created, false)) {
        Safely([this] { OnDestroy(); });
    }
}
