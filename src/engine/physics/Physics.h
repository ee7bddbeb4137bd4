#pragma once

#include <optional>

#include "engine/physics/Collider.h"
#include "engine/scene/Layers.h"

/// Where a ray met a collider.
struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Questions about the running colliders, triggers included, as they stand at this moment.
namespace Physics {

/// The nearest hit. A collider that holds the origin is passed over, and a zero direction hits nothing.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float length = kInfinity,
                                  LayerMask mask = LayerMask::All());
std::optional<RaycastHit> Raycast(const Ray& ray, float length = kInfinity, LayerMask mask = LayerMask::All());

/// The colliders that a ball touches, in the order in which they began to run.
List<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask = LayerMask::All());

// For the engine's frame:

void Start();
void Stop();

/// One fixed step, with its notices.
void Step();

/// After the frame's last step: shows the bodies as far into the last step as the frame has got into the next.
void Interpolate();

/// After the frame's updates: stops the bodies that they moved at whatever was in the way.
void SettleMoves();

}  // namespace Physics
