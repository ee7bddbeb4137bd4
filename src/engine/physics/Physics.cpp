/*
 * Answers ray and sphere questions by walking the list of running colliders, and passes the
 * engine's frame calls on to a single simulation. Start creates that simulation, and Step,
 * Interpolate and SettleMoves may be called only between Start and Stop. The questions read the
 * colliders alone and need no simulation.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Time.h"
#include "engine/physics/Simulation.h"

namespace {

std::optional<Simulation> simulation;

}  // namespace

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float length, LayerMask mask) {
    const Ray ray{origin, Normalized(direction)};
    if (ray.direction == kZero) {
        return std::nullopt;
    }
    const Bounds start{origin, origin};
    std::optional<RaycastHit> nearest;
    for (Collider* collider : Collider::Running()) {
        // The box test is a cheap first refusal. As `length` shrinks with each hit, it refuses
        // more as the search goes on.
        if (!mask.Contains(collider->Layer()) || !AreWithin(collider->WorldBounds(), start, length)) {
            continue;
        }
        const std::optional<RayEntry> entry = collider->WorldVolume().Cast(ray);
        if (entry && entry->distance <= length) {
            // From here on only a hit at least as near counts: after one at 4, a collider met at 6
            // is dropped, while another at 4 replaces the first.
            length = entry->distance;
            nearest = {collider, ray.At(length), entry->normal, length};
        }
    }
    return nearest;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float length, LayerMask mask) {
    return Raycast(ray.origin, ray.direction, length, mask);
}

List<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask mask) {
    const Volume ball = Volume::Sphere(center, radius);
    List<Ref<Collider>> found;
    for (Collider* collider : Collider::Running()) {
        if (mask.Contains(collider->Layer()) && ball.GapTo(collider->WorldVolume()).distance <= 0) {
            found.Add(collider);
        }
    }
    return found;
}

void Physics::Start() {
    simulation.emplace();
}

void Physics::Stop() {
    simulation.reset();
}

void Physics::Step() {
    simulation->Step(Time::Delta());
}

void Physics::Interpolate() {
    simulation->Interpolate(Clamp01(Time::FixedStepRemainder()));
}

void Physics::SettleMoves() {
    simulation->SettleMoves();
}
