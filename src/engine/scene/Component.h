#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>

#include "engine/core/Faults.h"
#include "engine/reflect/Registration.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

class ClassInfo;
class Collider;
class Json;
struct Collision;

/// A piece of behaviour or data on an object.
///
/// A component is *running* while it is enabled and its object is shown. The engine calls the callbacks below; an
/// exception in one ends that call only and counts as a fault.
class Component : public Referable {
public:
    Object& Owner() const { return *owner; }
    const ClassInfo& Class() const;

    bool IsEnabled() const { return enabled; }
    bool IsRunning() const { return running; }
    void SetEnabled(bool newEnabled);

    /// Removes this component, and not its object, at the end of the frame.
    void DestroyComponent();

    /// Other components of the same object.
    template <class T>
    Ref<T> Get() const {
        return owner->Get<T>();
    }

    template <class T>
    bool Has() const {
        return owner->Has<T>();
    }

    /// Runs a routine up to its first wait. It dies when the object is hidden, and does not start on a hidden one.
    RoutineHandle Run(Routine routine);

    /// Runs an action after that much game time, as a routine.
    RoutineHandle After(float seconds, std::function<void()> action);

    /// The same, but hiding the object and StopAllRoutines leave it alone. It still dies with the component.
    RoutineHandle AfterEvenIfHidden(float seconds, std::function<void()> action);

    void StopAllRoutines();

    /// Makes a callback that captures `this` safe to store anywhere: once the component is gone, it does nothing.
    template <class Action>
    auto Guarded(Action action) const {
        return [life = Life(), action = std::move(action)](auto&&... arguments) {
            if (life.IsAlive()) {
                action(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

    /// Runs an action on behalf of this component: an exception becomes a fault that names it.
    template <class Action>
    void Safely(Action&& action) const {
        try {
            action();
        } catch (const std::exception& error) {
            Faults::Report(Describe(), error.what());
        }
    }

    /// Calls a registered operation, safely. Answers false if the class has none with that name and that many
    /// arguments.
    bool CallByName(std::string_view operation, std::span<const Json> arguments = {});

    /// "Level/Door (Drawbridge)"
    std::string Describe() const;

    // The callbacks that only the physics calls, on the components of both objects.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionStay(const Collision& /*collision*/) {}
    virtual void OnJointBreak(float /*force*/) {}

protected:
    /// Once the whole file that holds the component has been read, also in templates; not in copies. It is the place
    /// for checks of content: `source.Fail(...)` rejects the file.
    virtual void OnLoaded(const Json& /*source*/) {}

    /// Once, when the object is first shown, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}

    /// Once, before the first update, when everything shown together with it has been created.
    virtual void Start() {}

    /// Also before a running component is destroyed.
    virtual void OnDisable() {}

    /// When its object stops being shown, even if the component is disabled; before OnDisable.
    virtual void OnHidden() {}

    /// Only if it was created.
    virtual void OnDestroy() {}

    /// After the component's own object has changed its parent, shown or not.
    virtual void OnParentChanged(Keep /*keep*/) {}

    /// After the object or one above it has changed its parent, if the component is still running.
    virtual void OnAncestryChanged() {}

    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}

private:
    friend class Object;
    friend class ObjectBuilder;
    friend class Routines;
    friend class World;

    enum Phase { kFixedUpdate, kUpdate, kLateUpdate, kGui, kPhaseCount };

    // These defaults take the component off the list for that phase, so only those that think cost anything. They
    // are private so that an override cannot call them.
    virtual void FixedUpdate() { ignores[kFixedUpdate] = true; }
    virtual void Update() { ignores[kUpdate] = true; }
    virtual void LateUpdate() { ignores[kLateUpdate] = true; }
    virtual void OnGui() { ignores[kGui] = true; }

    void RefreshRunning();
    void Retire();

    Object* owner = nullptr;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool isDying = false;
    bool owesOnHidden = false;
    unsigned runCount = 0;      // raised when it stops running, which voids its entries in the phase lists
    unsigned routineEpoch = 0;  // raised to stop its routines
    std::array<bool, kPhaseCount> ignores{};
};
