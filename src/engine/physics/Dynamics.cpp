/*
 * Copies the tumbling and jointed bodies, with the blockers around them, into a Bullet world,
 * advances it by one step and copies poses and speeds back. Members and links are keyed by ticket
 * and last from step to step, so Bullet keeps its sleeping bodies and solver state until a build
 * or a joint changes. Bodies must be mirrored before joints, since a constraint needs both of its
 * members in place. The blockers are read through a reference and must be current when Step is
 * called.
 */
#include "engine/physics/Dynamics.h"

namespace {

/// Enough for a chain of light links to carry a heavy ball.
constexpr int kSolverIterations = 60;

/// Blockers this near to where a body can get in one step are put into the world.
constexpr float kNearby = 4;

btDefaultCollisionConstructionInfo SmallPools() {
    constexpr int kPoolSize = 256;  // Bullet allocates further ones singly
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
    return info;
}

void CollideIfEitherYields(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto yields = [](const btBroadphaseProxy* proxy) {
        return !static_cast<const btCollisionObject*>(proxy->m_clientObject)->isKinematicObject();
    };
    // Two kinematic bodies cannot push each other, so contacts between them would be wasted work.
    if (yields(pair.m_pProxy0) || yields(pair.m_pProxy1)) {
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
    }
}

/// Bullet's damping is the share of the speed that is lost in a second.
float Damping(float drag) {
    // A drag of 0 loses nothing, and a drag of 1 loses 1 - 0.37 = 0.63 of the speed in a second.
    return 1 - std::exp(-drag);
}

}  // namespace

Dynamics::Dynamics(const PhysicsRules& rules, const std::vector<Blocker>& blockers)
    : rules(rules), blockers(blockers), configuration(SmallPools()) {
    dispatcher.setNearCallback(CollideIfEitherYields);
    // Gravity is set for each tumbling body in PassState, because a body can opt out of it.
    world.setGravity(btVector3(0, 0, 0));
    world.getSolverInfo().m_numIterations = kSolverIterations;
    world.getSolverInfo().m_leastSquaresResidualThreshold = 1e-8f;
}

Dynamics::~Dynamics() {
    // The world keeps plain pointers to the constraints, so they are taken out while it and the
    // bodies still exist.
    for (auto& [ticket, link] : links) {
        Untie(link);
    }
}

std::vector<Dynamics::Breakage> Dynamics::Step(float seconds) {
    MirrorBodies(seconds);
    // This comes before the joints because dismissing a body unties its links, and MirrorJoints
    // can then tie again those that remain.
    DismissUnwanted();
    MirrorJoints();
    if (members.empty()) {
        return {};
    }
    // With 0 as the most substeps, Bullet takes a single step of just this length and does not
    // split or save up time.
    world.stepSimulation(seconds, 0);
    for (Rigidbody* body : Rigidbody::Running()) {
        if (body->Tumbles()) {
            SolverBody& solved = *members.at(body->CurrentTicket()).body;
            body->state.motion.current = solved.ReadPose();
            body->velocity = FromBullet(solved.Rigid().getLinearVelocity());
            body->state.spin = FromBullet(solved.Rigid().getAngularVelocity());
        }
    }
    return FindBreakages();
}

// Bodies

void Dynamics::MirrorBodies(float seconds) {
    for (Rigidbody* body : Rigidbody::Running()) {
        if (body->Tumbles()) {
            PassState(*body, Mirror(*body).Rigid());
            for (const Collider* solid : body->state.solids) {
                // The reach grows with speed: at 30 units a second and a step of 0.02 seconds it
                // is 4 + 0.6 = 4.6.
                MirrorBlockersNear(*solid, kNearby + Length(body->velocity) * seconds);
            }
        } else if (body->state.isJointed) {
            // A jointed body that does not tumble is still needed as the fixed end of a
            // constraint.
            Mirror(*body);
        }
    }
}

void Dynamics::MirrorBlockersNear(const Collider& solid, float reach) {
    const LayerMask blocking = rules.blocks[solid.Layer()];
    const Bounds& bounds = solid.WorldBounds();
    for (const Blocker& blocker : blockers) {
        if (!blocking.Contains(blocker.layer) || !AreWithin(bounds, blocker.bounds, reach)) {
            continue;
        }
        // Blockers of one body share its ticket, so the body is mirrored once, with all its
        // solids, however many of them are near.
        const Ticket ticket = blocker.body ? blocker.body->CurrentTicket() : blocker.collider->CurrentTicket();
        // The lookup adds an empty member for a new ticket, which Mirror then fills. A member
        // already wanted has been mirrored in this step.
        if (members[ticket].isWanted) {
            continue;
        }
        if (blocker.body) {
            Mirror(*blocker.body);
        } else {
            const Object& object = blocker.collider->Owner();
            Mirror(ticket, BodyBuild::Of(object, {&blocker.collider, 1}), BodyPose::Of(object));
        }
    }
}

BodyPose Dynamics::PoseOf(const Rigidbody& body) {
    // The object of a body that is not kinematic may stand between two steps, so its simulated
    // pose is taken instead.
    return body.isKinematic ? BodyPose::Of(body.Owner()) : body.state.motion.current;
}

SolverBody& Dynamics::Mirror(Rigidbody& body) {
    BodyBuild build = BodyBuild::Of(body.Owner(), body.state.solids);
    // Bullet treats a body of mass 0 as one that forces cannot move.
    build.mass = body.Tumbles() ? body.mass : 0;
    build.centerOfMassShift = body.centerOfMassShift;
    return Mirror(body.CurrentTicket(), std::move(build), PoseOf(body));
}

SolverBody& Dynamics::Mirror(Ticket ticket, BodyBuild build, const BodyPose& pose) {
    Member& member = members[ticket];
    member.isWanted = true;
    // Dismiss empties the member but leaves it in the map, so the reference stays good and the
    // body is made anew below.
    if (member.body && !member.body->Build().Resembles(build)) {
        Dismiss(ticket, member);
    }
    if (!member.body) {
        const LayerMask blocking = build.parts.empty() ? LayerMask() : rules.blocks[build.layer];
        member.body = std::make_unique<SolverBody>(world, std::move(build), pose, blocking);
        // A friction of 0.49 is stored as 0.7 on each body, and 0.7 * 0.7 gives 0.49 again.
        member.body->Rigid().setFriction(std::sqrt(rules.friction));  // Bullet multiplies those of the two bodies
    }
    member.body->MoveTo(pose, rules.longestStride);
    return *member.body;
}

void Dynamics::PassState(const Rigidbody& body, btRigidBody& rigid) const {
    const Vec3 gravity = body.useGravity ? rules.gravity : kZero;
    // Step copies the solved velocity back, so a difference here means that it was changed since.
    // Waking the body regardless would keep it from ever falling asleep, while not waking it would
    // leave a sleeping body deaf to the change.
    if (body.velocity != FromBullet(rigid.getLinearVelocity()) || gravity != FromBullet(rigid.getGravity())) {
        rigid.activate();
    }
    rigid.setGravity(ToBullet(gravity));
    rigid.setLinearVelocity(ToBullet(body.velocity));
    rigid.setAngularVelocity(ToBullet(body.state.spin * body.lockRotation.Others()));
    rigid.setLinearFactor(ToBullet(body.lockPosition.Others()));
    rigid.setAngularFactor(ToBullet(body.lockRotation.Others()));
    rigid.setDamping(Damping(body.drag), Damping(body.angularDrag));
}

void Dynamics::Dismiss(Ticket ticket, Member& member) {
    // A constraint refers to both of its rigid bodies, so it has to go before either does. The
    // link itself stays, for MirrorJoints to tie again.
    for (auto& [linkTicket, link] : links) {
        if (link.held == ticket || link.connected == ticket) {
            Untie(link);
        }
    }
    member.body.reset();

    // Any sleeping body may have been resting on it.
    for (const auto& [otherTicket, other] : members) {
        if (other.body) {
            other.body->Rigid().activate();
        }
    }
}

void Dynamics::DismissUnwanted() {
    for (auto& [ticket, member] : members) {
        // Reads this step's mark and clears it for the next, so a member must be mirrored anew in
        // each step to stay.
        if (!std::exchange(member.isWanted, false)) {
            Dismiss(ticket, member);
        }
    }
    // Erasing waits until the loop is over, as it would invalidate the loop's iterator.
    std::erase_if(members, [](const auto& entry) { return !entry.second.body; });
}

// Joints

void Dynamics::MirrorJoints() {
    for (auto entry = links.begin(); entry != links.end();) {
        auto& [ticket, link] = *entry;
        // A link lasts only while the joint and both bodies have the tickets it was made with.
        // Otherwise it is dropped here, and a joint that still runs and holds a body gets a fresh
        // one below.
        const Rigidbody* held = link.joint && link.joint->CurrentTicket() == ticket ? link.joint->HeldBody() : nullptr;
        if (held && held->CurrentTicket() == link.held &&
            link.joint->connectedBody->CurrentTicket() == link.connected) {
            ++entry;
        } else {
            Untie(link);
            entry = links.erase(entry);
        }
    }
    for (Joint* joint : Joint::Running()) {
        const Rigidbody* held = joint->HeldBody();
        if (!held) {
            continue;
        }
        Link& link = links[joint->CurrentTicket()];
        if (!link.joint) {
            link.joint = joint;
            link.held = held->CurrentTicket();
            link.connected = joint->connectedBody->CurrentTicket();
            link.inHeld = ToBullet(BodyPose{joint->anchor * held->Owner().WorldScale(), kNoRotation});
            // The anchor's place on the connected body is fixed once, when the link is made, so
            // that tying again later restores the first arrangement and not one that has drifted.
            // Without rotation, a held body at 13 with its anchor at 1 and a connected body at 10
            // give 13 + 1 - 10 = 4.
            link.inConnected =
                ToBullet(PoseOf(*joint->connectedBody)).inverseTimes(ToBullet(PoseOf(*held)) * link.inHeld);
        }
        // Between two bodies that both do not tumble there is nothing to solve, so the link waits
        // without a constraint.
        if (!link.constraint && (held->Tumbles() || joint->connectedBody->Tumbles())) {
            Tie(link);
        }
    }
}

void Dynamics::Tie(Link& link) {
    SolverBody& held = *members.at(link.held).body;
    SolverBody& connected = *members.at(link.connected).body;
    // Bullet reckons constraint frames from the centre of mass, while the link keeps them relative
    // to the objects' poses.
    const btTransform inHeld = held.AboutCenter(link.inHeld);
    const btTransform inConnected = connected.AboutCenter(link.inConnected);
    if (link.joint->LetsTurn()) {
        link.constraint = std::make_unique<btPoint2PointConstraint>(held.Rigid(), connected.Rigid(), inHeld.getOrigin(),
                                                                    inConnected.getOrigin());
    } else {
        link.constraint = std::make_unique<btFixedConstraint>(held.Rigid(), connected.Rigid(), inHeld, inConnected);
    }
    link.load = {};
    // Bullet writes to this address during the step. The link lives in a map, whose entries do not
    // move when others come or go.
    link.constraint->setJointFeedback(&link.load);
    world.addConstraint(link.constraint.get(), /*disableCollisionsBetweenLinkedBodies=*/true);
    // Sleeping bodies would not respond to the new constraint until something else woke them.
    held.Rigid().activate();
    connected.Rigid().activate();
}

void Dynamics::Untie(Link& link) {
    if (link.constraint) {
        // Bodies that the joint held at rest must wake, or they would hang where they are once it
        // is gone.
        link.constraint->getRigidBodyA().activate();
        link.constraint->getRigidBodyB().activate();
        world.removeConstraint(link.constraint.get());
        link.constraint.reset();
    }
}

std::vector<Dynamics::Breakage> Dynamics::FindBreakages() const {
    std::vector<Breakage> breakages;
    for (const auto& [ticket, link] : links) {
        if (!link.constraint) {
            continue;
        }
        // Bullet measures the torque about the centre of mass; the joint feels the one about the anchor.
        const btVector3 anchor = members.at(link.held).body->AboutCenter(link.inHeld).getOrigin();
        // The anchor is turned into world axes, in which the load is given. A lever of 2 along x
        // and a force of 5 along y account for a torque of 10 about z, which is subtracted below.
        const btVector3 lever = link.constraint->getRigidBodyA().getWorldTransform().getBasis() * anchor;
        const btVector3& force = link.load.m_appliedForceBodyA;
        const float torque =
            link.joint->LetsTurn() ? 0 : (link.load.m_appliedTorqueBodyA - lever.cross(force)).length();
        if (force.length() > link.joint->breakForce || torque > link.joint->breakTorque) {
            // The force is passed on even when it was the torque that exceeded its limit. Nothing
            // is untied here; the link goes in a later MirrorJoints, once its joint no longer has
            // the same ticket or bodies.
            breakages.push_back({link.joint, force.length()});
        }
    }
    return breakages;
}
