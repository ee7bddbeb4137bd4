#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/physics/Blocker.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsRules.h"
#include "engine/physics/SolverBody.h"

/// Lets Bullet move the bodies that tumble or hang from joints. Its world holds only those and the blockers near them,
/// and is brought up to date before each step, so it costs nothing in a level without any.
class Dynamics {
public:
    struct Breakage {
        Ref<Joint> joint;
        float force = 0;
    };

    Dynamics(const PhysicsRules& rules, const std::vector<Blocker>& blockers);
    ~Dynamics();

    /// Advances the simulated poses, and gives the joints that could not bear their load.
    std::vector<Breakage> Step(float seconds);

private:
    struct Member {
        std::unique_ptr<SolverBody> body;
        bool isWanted = false;
    };

    /// The stand-in for a joint. It outlives its constraint, which goes whenever one of the bodies is made anew.
    struct Link {
        Ref<Joint> joint;
        Ticket held = 0;
        Ticket connected = 0;
        btTransform inHeld;  // the anchor, relative to each object's pose
        btTransform inConnected;
        std::unique_ptr<btTypedConstraint> constraint;
        btJointFeedback load;
    };

    void MirrorBodies(float seconds);
    void MirrorBlockersNear(const Collider& solid, float reach);
    SolverBody& Mirror(Rigidbody& body);
    SolverBody& Mirror(Ticket ticket, BodyBuild build, const BodyPose& pose);
    void PassState(const Rigidbody& body, btRigidBody& rigid) const;
    void Dismiss(Ticket ticket, Member& member);
    void DismissUnwanted();
    static BodyPose PoseOf(const Rigidbody& body);

    void MirrorJoints();
    void Tie(Link& link);
    void Untie(Link& link);
    std::vector<Breakage> FindBreakages() const;

    const PhysicsRules& rules;
    const std::vector<Blocker>& blockers;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};

    std::map<Ticket, Member> members;
    std::map<Ticket, Link> links;
};
