#pragma once

#include <vector>

#include "engine/physics/BodyMotion.h"
#include "engine/physics/Enrolled.h"

class Collider;

/// Some of the world's axes. Content names them by letter: "x", "xyz", "".
struct Axes {
    static constexpr Axes All() { return {true, true, true}; }
    static Axes FromJson(const Json& json);
    Json ToJson() const;

    /// 1 on the axes that are not in the set, 0 on the others.
    Vec3 Others() const { return Vec3(!x, !y, !z); }

    bool operator==(const Axes&) const = default;

    bool x = false;
    bool y = false;
    bool z = false;
};

/// Lets an object fall, be pushed, be stopped by solid colliders and hear of what it touches.
///
/// Game code may move the object at any time by writing its placement. The fields may be changed at any time too.
/// Hiding the object brings the body to rest.
class Rigidbody : public Enrolled<Rigidbody> {
public:
    bool useGravity = true;
    bool isKinematic = false;  // only game code moves it, and nothing stops it
    float mass = 1;
    float drag = 0;  // the rate at which the velocity dies away, per second
    float angularDrag = 0.05f;
    Axes lockPosition;  // locks bind the physics, not game code
    Axes lockRotation;
    Vec3 centerOfMassShift;  // local, from the middle of its solid colliders
    Vec3 velocity;

    /// Pushes during the next step only.
    void AddForce(Vec3 force);

    /// Changes the velocity at once.
    void AddImpulse(Vec3 impulse);

    /// A force away from a point. It fades to nothing at `radius`; 0 is unlimited. `upwardsModifier` lowers the point
    /// that the push seems to come from.
    void AddExplosionForce(float force, Vec3 point, float radius, float upwardsModifier = 0);

private:
    friend class Dynamics;
    friend class Simulation;
    friend class BodyMover;

    /// What the physics keeps about a body.
    struct State {
        BodyMotion motion;
        Vec3 force;
        Vec3 spin;  // radians a second
        std::vector<Collider*> solids;
        bool isJointed = false;
        bool isGrounded = false;
    };

    void OnLoaded(const Json& source) override;
    void OnEnable() override;
    void OnDisable() override;
    void ReassignColliders();
    bool TakesForces() const { return !isKinematic && Owner().IsShown(); }

    /// Whether it needs the full rigid-body solver; other bodies only slide.
    bool Tumbles() const;

    State state;
};
