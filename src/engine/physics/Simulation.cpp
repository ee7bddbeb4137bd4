/*
 * Runs the physics frame over the lists of running bodies, joints and colliders. Stepping and
 * settling moves both begin with a survey, which rebuilds the blockers and the notes that decide
 * whether a body slides or tumbles. A step then takes in what game code moved, advances sliding
 * bodies one by one and tumbling ones together, shows the result, and only then lets game code
 * hear of breaks and contacts.
 */
#include "engine/physics/Simulation.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Dynamics.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"

Simulation::Simulation()
    : rules(PhysicsRules::Load()),
      mover(rules, blockers),
      contacts(rules),
      dynamics(std::make_unique<Dynamics>(rules, blockers)) {}

// Defined here because the header only forward-declares Dynamics, and the unique_ptr needs the
// whole type to delete it.
Simulation::~Simulation() = default;

void Simulation::Step(float seconds) {
    Survey();
    for (Rigidbody* body : Rigidbody::Running()) {
        Rigidbody::State& state = body->state;
        if (body->isKinematic || state.motion.WasMoved(body->Owner())) {
            AcceptMove(*body);
        }
        // Taken before the kinematic check, so that a push given before the body became kinematic
        // does not linger.
        const Vec3 force = std::exchange(state.force, kZero);
        if (body->isKinematic) {
            body->velocity = kZero;
            state.spin = kZero;
            continue;
        }
        // A force of 10 on a mass of 2 for 0.02 seconds adds 0.1. Locked axes are zeroed last,
        // which also drops velocity that game code set along them.
        body->velocity = (body->velocity + force / body->mass * seconds) * body->lockPosition.Others();
        state.motion.previous = state.motion.current;
        if (!body->Tumbles()) {
            mover.Step(*body, seconds);
        }
    }
    const std::vector<Dynamics::Breakage> breakages = dynamics->Step(seconds);
    ShowBodies(1);

    // Game code runs from here on, and may change any list.
    for (const Dynamics::Breakage& breakage : breakages) {
        breakage.joint->SetEnabled(false);
        breakage.joint->DestroyComponent();
        NotifyComponents(breakage.joint->Owner(), &Component::OnJointBreak, breakage.force);
    }
    contacts.Update();
}

void Simulation::Interpolate(float share) {
    // Notices may have moved bodies since the last step.
    const auto wasMoved = [](const Rigidbody* body) {
        return !body->isKinematic && body->state.motion.WasMoved(body->Owner());
    };
    if (std::ranges::any_of(Rigidbody::Running(), wasMoved)) {
        SettleMoves();
    }
    ShowBodies(share);
}

void Simulation::SettleMoves() {
    Survey();
    for (Rigidbody* body : Rigidbody::Running()) {
        // Also a body that has kept still: a platform or a door may have moved into it.
        AcceptMove(*body);
    }
}

void Simulation::Survey() {
    for (Rigidbody* body : Rigidbody::Running()) {
        body->state.solids.clear();
        body->state.isJointed = false;
    }
    for (const Joint* joint : Joint::Running()) {
        if (Rigidbody* body = joint->HeldBody()) {
            body->state.isJointed = true;
            joint->connectedBody->state.isJointed = true;
        }
    }
    blockers.clear();
    for (Collider* collider : Collider::Running()) {
        if (collider->isTrigger) {
            continue;
        }
        Rigidbody* body = collider->Body().Pointer();
        if (body) {
            body->state.solids.push_back(collider);
        }
        blockers.push_back({collider->WorldBounds(), collider->Layer(), collider, body});
    }
    // Tumbles reads the joints and solids noted above, so this comes last. Left over are colliders
    // without a body and those of kinematic or sliding bodies.
    std::erase_if(blockers, [](const Blocker& blocker) { return blocker.body && blocker.body->Tumbles(); });
}

void Simulation::AcceptMove(Rigidbody& body) {
    BodyMotion& motion = body.state.motion;
    Object& object = body.Owner();
    if (body.isKinematic) {
        // Should the body stop being kinematic, its next move is then taken as a jump and not as a
        // stride.
        motion.isLost = true;
        return;
    }
    const Vec3 start = motion.StartOfMove(object);
    const bool isStride = !motion.isLost && Distance(start, object.Position()) <= rules.longestStride;
    if (!body.Tumbles()) {
        // A jump is passed on with its end as its start, so there is no way between to be stopped
        // on. With a limit of 2, a move of 1.5 is a stride and one of 3 a jump.
        mover.Stride(body, isStride ? start : object.Position());
    }
    if (!isStride) {
        motion.Reset(object);
    } else if (motion.WasMoved(object)) {
        motion.Follow(object);
    }
}

void Simulation::ShowBodies(float share) {
    for (Rigidbody* body : Rigidbody::Running()) {
        if (!body->isKinematic) {
            body->state.motion.Show(body->Owner(), share);
        }
    }
}
