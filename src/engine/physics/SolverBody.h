#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

inline btTransform ToBullet(const BodyPose& pose) {
    const Quat& turn = pose.rotation;
    return btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(pose.position));
}

/// What Bullet cannot change in a body: when this changes, the body is made anew.
struct BodyBuild {
    /// Takes the shapes and the layer from the solid colliders that move with an object.
    static BodyBuild Of(const Object& object, std::span<Collider* const> solids);

    /// Allows for the rounding that moving the object brings into the parts.
    bool Resembles(const BodyBuild& other) const;

    std::vector<Volume> parts;  // relative to the object's pose
    int layer = 0;
    float mass = 0;  // 0: it gives way to nothing
    Vec3 centerOfMassShift;
};

/// The stand-in, in Bullet's world, for a body or for a collider without one.
class SolverBody {
public:
    SolverBody(btDynamicsWorld& world, BodyBuild build, const BodyPose& pose, LayerMask blocking);
    SolverBody(const SolverBody&) = delete;
    SolverBody& operator=(const SolverBody&) = delete;
    ~SolverBody();

    const BodyBuild& Build() const { return build; }
    btRigidBody& Rigid() { return *rigid; }

    /// A frame given relative to the object, as Bullet wants it: relative to the centre of mass.
    btTransform AboutCenter(btTransform frame) const;

    /// Takes the object's pose. A body without mass shoves what is in its way, unless it jumps.
    void MoveTo(const BodyPose& newPose, float longestStride);

    /// The object's pose after a step.
    const BodyPose& ReadPose();

private:
    btDynamicsWorld& world;
    BodyBuild build;
    Vec3 centerOfMass;
    BodyPose pose;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    btCompoundShape compound{false};
    std::unique_ptr<btRigidBody> rigid;
};
