#pragma once

#include <memory>

#include "engine/physics/BodyMover.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/PhysicsRules.h"

class Dynamics;

/// Moves the bodies and reports their contacts. Bodies that cannot turn go to the BodyMover, the others to the
/// Dynamics.
class Simulation {
public:
    Simulation();
    ~Simulation();

    const PhysicsRules& Rules() const { return rules; }

    void Step(float seconds);
    void Interpolate(float share);
    void SettleMoves();

private:
    /// Notes which solid colliders and joints each body has now.
    void Survey();
    void AcceptMove(Rigidbody& body);
    static void ShowBodies(float share);

    PhysicsRules rules;
    std::vector<Blocker> blockers;
    BodyMover mover;
    Contacts contacts;
    std::unique_ptr<Dynamics> dynamics;
};
