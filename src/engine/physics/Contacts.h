#pragma once

#include <tuple>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsRules.h"

/// Calls a physics callback on each running component of an object.
template <class Parameter, class Argument>
void NotifyComponents(const Object& object, void (Component::*callback)(Parameter), Argument&& argument) {
    // By index: a callback may add components.
    for (std::size_t index = 0; index < object.Components().size(); ++index) {
        Component& component = *object.Components()[index];
        if (component.IsRunning()) {
            component.Safely([&] { (component.*callback)(argument); });
        }
    }
}

/// Finds the colliders that touch, by a sweep along z, and tells their objects what has changed since the last step.
/// Notices go out in the order of the colliders' tickets.
class Contacts {
public:
    explicit Contacts(const PhysicsRules& rules) : rules(rules) {}

    void Update();

private:
    enum class Change { Enter, Stay, Exit };

    struct Entry {
        Bounds bounds;
        int layer = 0;
        Collider* collider = nullptr;
        const Rigidbody* body = nullptr;
    };

    struct Contact {
        auto Key() const { return std::tuple(firstTicket, secondTicket, isTrigger); }

        Ticket firstTicket = 0;  // the lower one
        Ticket secondTicket = 0;
        bool isTrigger = false;
        Ref<Collider> first;
        Ref<Collider> second;
        Vec3 normal;  // from the second to the first
    };

    void Sweep();
    void AddIfTouching(Collider& first, Collider& second);
    static void Report(const Contact& contact, Change change);
    static void Tell(const Collider& receiver, const Collision& collision, bool isTrigger, Change change);

    const PhysicsRules& rules;
    std::vector<Entry> entries;
    std::vector<Contact> touching;
    std::vector<Contact> touchedBefore;
};
