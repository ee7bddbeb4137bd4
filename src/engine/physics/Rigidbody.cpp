/*
 * Takes pushes from game code and ties the body's running state to its colliders. Forces gather in
 * the state until the next step consumes them, while impulses go straight into the velocity.
 * Enabling the body, or disabling it on an object that is still shown, makes the colliders look
 * for their body again.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"

REGISTER(Rigidbody, Component,
         FIELDS(useGravity, isKinematic, mass, drag, angularDrag, lockPosition, lockRotation, centerOfMassShift),
         STATE(velocity));

Axes Axes::FromJson(const Json& json) {
    const std::string& letters = json.AsString();
    if (letters.find_first_not_of("xyz") != std::string::npos) {
        json.Fail("expected some of the letters x, y and z");
    }
    const auto has = [&](char letter) { return letters.find(letter) != std::string::npos; };
    return {has('x'), has('y'), has('z')};
}

Json Axes::ToJson() const {
    return std::string(x ? "x" : "") + (y ? "y" : "") + (z ? "z" : "");
}

void Rigidbody::AddForce(Vec3 force) {
    if (TakesForces()) {
        state.force += force;
    }
}

void Rigidbody::AddImpulse(Vec3 impulse) {
    if (TakesForces()) {
        velocity += impulse / mass;
    }
}

void Rigidbody::AddExplosionForce(float force, Vec3 point, float radius, float upwardsModifier) {
    const Vec3 away = Owner().Position() - point;
    // Fades with the true distance; the upwards modifier bends only the direction. With a radius
    // of 10, a body 4 away gets 0.6 of the force.
    const float share = radius > 0 ? Clamp01(1 - Length(away) / radius) : 1;
    AddForce(Normalized(away + kUp * upwardsModifier) * force * share);
}

void Rigidbody::OnLoaded(const Json& source) {
    if (mass <= 0) {
        source.Fail("the mass must be above 0");
    }
}

void Rigidbody::OnEnable() {
    Enrolled::OnEnable();
    ReassignColliders();
}

void Rigidbody::OnDisable() {
    Enrolled::OnDisable();
    velocity = kZero;
    state = {};
    if (Owner().IsShown()) {
        ReassignColliders();
    }
}

void Rigidbody::ReassignColliders() {
    for (const Ref<Collider>& collider : Owner().GetAllInChildren<Collider>()) {
        collider->FindBody();
    }
}

bool Rigidbody::Tumbles() const {
    // Reads what the last survey noted, so it is current only after one. A jointed body tumbles
    // even with all three rotation axes locked.
    return !isKinematic && (state.isJointed || (lockRotation != Axes::All() && !state.solids.empty()));
}
