#pragma once

#include <optional>
#include <vector>

#include "engine/physics/Blocker.h"
#include "engine/physics/PhysicsRules.h"
#include "engine/physics/Volume.h"

/// Moves the bodies that cannot turn: actors, coins, shots. It puts them exactly on the surfaces they meet, so they
/// neither tremble nor sink, however game code drags them about.
class BodyMover {
public:
    BodyMover(const PhysicsRules& rules, const std::vector<Blocker>& blockers) : rules(rules), blockers(blockers) {}

    /// Advances the simulated pose by one step.
    void Step(Rigidbody& body, float seconds);

    /// Game code has moved the object from `start` to where it is: puts it where that move really ends.
    void Stride(Rigidbody& body, Vec3 start);

private:
    /// One of the moving body's colliders, and a blocker that it may meet on the way.
    struct Encounter {
        Volume own;  // with its centre relative to the object's position
        const Volume* blocker = nullptr;
    };

    struct Travel {
        Vec3 position;
        Vec3 velocity;
        bool isBlocked = false;
        bool isGrounded = false;
    };

    void FindEncounters(const Rigidbody& body, Vec3 start, float reach);
    Travel Slide(const Rigidbody& body, Vec3 start, Vec3 end);
    void PushClear(Travel& travel, Vec3 freeAxes) const;
    std::optional<Gap> DeepestOverlap(Vec3 position, Vec3 freeAxes) const;

    const PhysicsRules& rules;
    const std::vector<Blocker>& blockers;
    std::vector<Encounter> encounters;
};
