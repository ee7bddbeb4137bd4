#pragma once

#include "engine/physics/Enrolled.h"
#include "engine/physics/Volume.h"

class Rigidbody;

/// The shape with which an object is touched, hit by rays and, unless it is a trigger, stands in the way.
/// The fields may be changed at any time. Sizes are local and take the object's scale.
class Collider : public Enrolled<Collider> {
public:
    Vec3 center;
    bool isTrigger = false;

    int Layer() const { return Owner().Layer(); }
    const std::string& Tag() const { return Owner().Tag(); }

    /// The nearest running body on this object or above it, while the collider runs.
    const Ref<Rigidbody>& Body() const { return body; }

    const Volume& WorldVolume() const { return UpToDate().volume; }
    const Bounds& WorldBounds() const { return UpToDate().bounds; }

private:
    friend class Rigidbody;

    /// The shape in the world, with what it was worked out from.
    struct Placed {
        Volume volume;
        Bounds bounds;
        unsigned placementVersion = 0;
        Vec3 center;
        Vec3 size{-kInfinity};
    };

    virtual Vec3 LocalSize() const = 0;
    virtual Volume Place(Vec3 worldCenter, Quat rotation, Vec3 scale) const = 0;

    void OnEnable() override;
    void OnAncestryChanged() override;
    void FindBody();
    const Placed& UpToDate() const;

    Ref<Rigidbody> body;
    mutable Placed placed;
};

/// A box along the object's axes.
class BoxCollider : public Collider {
public:
    Vec3 size{1};

private:
    Vec3 LocalSize() const override { return size; }
    Volume Place(Vec3 worldCenter, Quat rotation, Vec3 scale) const override;
};

/// A ball. It takes the largest of the object's scales.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

private:
    Vec3 LocalSize() const override { return Vec3(2 * radius); }
    Volume Place(Vec3 worldCenter, Quat rotation, Vec3 scale) const override;
};

/// A cylinder with round ends. Its radius takes the larger of the two scales across it.
class CapsuleCollider : public Collider {
public:
    enum class Direction { X, Y, Z };

    float radius = 0.5f;
    float height = 2;  // from tip to tip
    Direction direction = Direction::Y;

private:
    Vec3 LocalSize() const override;
    Volume Place(Vec3 worldCenter, Quat rotation, Vec3 scale) const override;
};

/// What a component learns when a solid collider of its object touches another.
struct Collision {
    Collider& other;
    Vec3 normal;  // points away from the other collider
};
