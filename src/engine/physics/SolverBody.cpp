/*
 * Builds and drives one Bullet rigid body out of an object's solid colliders. A BodyBuild records
 * the shapes in the object's own frame, so that builds taken before and after a move still compare
 * as alike. Bullet places a body by its centre of mass and the engine by the object's pose, so the
 * constructor, MoveTo and ReadPose convert between the two with the same offset.
 */
#include "engine/physics/SolverBody.h"

namespace {

/// Slower than this for two seconds, a body sleeps. In units and radians a second.
constexpr float kRestingSpeed = 0.3f;
constexpr float kRestingSpin = 0.1f;

/// The inertia, per unit of mass, that a body has at least. Without it thin links spin too easily to carry a load.
constexpr float kLeastInertia = 1;

std::unique_ptr<btCollisionShape> MakeShape(const Volume& part) {
    if (part.isBox) {
        return std::make_unique<btBoxShape>(ToBullet(part.halfCore));
    }
    if (part.halfCore.y > 0) {
        // Bullet's height leaves out the round caps, so it is the whole length of the core.
        return std::make_unique<btCapsuleShape>(part.radius, 2 * part.halfCore.y);
    }
    return std::make_unique<btSphereShape>(part.radius);
}

bool AreAlike(const Volume& a, const Volume& b) {
    constexpr float kTolerance = 0.01f;
    // The first axis needs no check, as the other two fix it in a rotation.
    const float difference = Distance(a.center, b.center) + Distance(a.halfCore, b.halfCore) +
                             std::abs(a.radius - b.radius) + Distance(a.axes[1], b.axes[1]) +
                             Distance(a.axes[2], b.axes[2]);
    return a.isBox == b.isBox && difference < kTolerance;
}

}  // namespace

BodyBuild BodyBuild::Of(const Object& object, std::span<Collider* const> solids) {
    BodyBuild build;
    build.layer = solids.empty() ? object.Layer() : solids.front()->Layer();
    const glm::mat3 intoObject = glm::mat3_cast(Inverse(object.Rotation()));
    for (const Collider* solid : solids) {
        Volume& part = build.parts.emplace_back(solid->WorldVolume());
        const bool isBall = !part.isBox && part.halfCore == kZero;
        part.center = intoObject * (part.center - object.Position());
        // Volume::Sphere gives a ball fixed world axes. Taken into the object's frame they would
        // differ after a turn, and the build would no longer resemble the earlier one.
        part.axes = isBall ? glm::mat3(1) : intoObject * part.axes;
    }
    return build;
}

bool BodyBuild::Resembles(const BodyBuild& other) const {
    return layer == other.layer && mass == other.mass && centerOfMassShift == other.centerOfMassShift &&
           std::ranges::equal(parts, other.parts, AreAlike);
}

SolverBody::SolverBody(btDynamicsWorld& world, BodyBuild newBuild, const BodyPose& pose, LayerMask blocking)
    : world(world), build(std::move(newBuild)), centerOfMass(build.centerOfMassShift), pose(pose) {
    for (const Volume& part : build.parts) {
        // The plain mean of the part centres, whatever their sizes: parts at x 0 and 3 give 1.5
        // before the shift. Without parts the loop does not run, so nothing is divided by 0.
        centerOfMass += part.center / static_cast<float>(build.parts.size());
    }
    for (const Volume& part : build.parts) {
        shapes.push_back(MakeShape(part));
        compound.addChildShape(AboutCenter(ToBullet(BodyPose{part.center, glm::quat_cast(part.axes)})),
                               shapes.back().get());
    }
    btVector3 inertia(0, 0, 0);
    compound.calculateLocalInertia(build.mass, inertia);
    inertia.setMax(ToBullet(Vec3(build.mass * kLeastInertia)));

    rigid = std::make_unique<btRigidBody>(build.mass, nullptr, &compound, inertia);
    if (build.mass == 0) {
        rigid->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    }
    rigid->setCenterOfMassTransform(ToBullet(BodyPose{pose.position + pose.rotation * centerOfMass, pose.rotation}));
    // Starts both transforms equal, so that a kinematic body's first step does not take the way
    // from the identity for speed.
    rigid->setInterpolationWorldTransform(rigid->getWorldTransform());
    rigid->setSleepingThresholds(kRestingSpeed, kRestingSpin);
    world.addRigidBody(rigid.get(), static_cast<int>(LayerMask::Of(build.layer).bits), static_cast<int>(blocking.bits));
}

SolverBody::~SolverBody() {
    // Bullet's world holds a bare pointer, so the body must leave it before the members are
    // destroyed.
    world.removeRigidBody(rigid.get());
}

btTransform SolverBody::AboutCenter(btTransform frame) const {
    frame.getOrigin() -= ToBullet(centerOfMass);
    return frame;
}

void SolverBody::MoveTo(const BodyPose& newPose, float longestStride) {
    if (newPose == pose) {
        return;
    }
    const btTransform center = ToBullet(BodyPose{newPose.position + newPose.rotation * centerOfMass, newPose.rotation});
    // Bullet reads a kinematic body's velocity from the way between its interpolation and world
    // transforms. Leaving the first behind makes a short move shove; moving both makes a jump
    // carry no speed.
    if (build.mass > 0 || Distance(newPose.position, pose.position) > longestStride) {
        rigid->setInterpolationWorldTransform(center);
    }
    rigid->setWorldTransform(center);
    rigid->updateInertiaTensor();
    rigid->activate(true);
    pose = newPose;
}

const BodyPose& SolverBody::ReadPose() {
    // A sleeping body keeps the stored pose, so converting back and forth cannot make it creep.
    if (rigid->isActive()) {
        const btQuaternion turn = rigid->getOrientation();
        pose.rotation = Quat(turn.w(), turn.x(), turn.y(), turn.z());
        pose.position = FromBullet(rigid->getCenterOfMassPosition()) - pose.rotation * centerOfMass;
    }
    return pose;
}
