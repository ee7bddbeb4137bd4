#pragma once

#include <optional>

#include "engine/core/Math.h"

/// How two volumes stand to each other.
struct Gap {
    float distance = 0;    // negative by the depth of an overlap
    Vec3 normal{0, 1, 0};  // the way in which the first volume gets clear of the second
};

/// Where a ray enters a volume.
struct RayEntry {
    float distance = 0;
    Vec3 normal{0};
};

/// A box, sphere or capsule in world space: a core (a box, a point or a segment) grown by a radius.
struct Volume {
    static Volume Box(Vec3 center, Quat rotation, Vec3 halfSize);
    static Volume Sphere(Vec3 center, float radius);
    /// The core runs `halfLength` each way along the y axis of `rotation`.
    static Volume Capsule(Vec3 center, Quat rotation, float halfLength, float radius);

    /// The world-aligned box around it.
    Bounds Around() const;
    /// Half its width where it is thinnest.
    float Thickness() const;
    /// Exact, except that two boxes that are apart may be further apart than the answer.
    Gap GapTo(const Volume& other) const;
    /// A ray that starts inside never enters.
    std::optional<RayEntry> Cast(const Ray& ray) const;

    bool isBox = false;
    Vec3 center{0};
    glm::mat3 axes{1};
    Vec3 halfCore{0};
    float radius = 0;
};

/// Whether two boxes come within `margin` of each other on every axis.
inline bool AreWithin(const Bounds& a, const Bounds& b, float margin) {
    return a.min.z <= b.max.z + margin && b.min.z <= a.max.z + margin && a.min.y <= b.max.y + margin &&
           b.min.y <= a.max.y + margin && a.min.x <= b.max.x + margin && b.min.x <= a.max.x + margin;
}
