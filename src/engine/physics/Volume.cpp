/*
 * Measures gaps between boxes, spheres and capsules and casts rays at them, treating each as a
 * core grown by a radius. GapTo measures between the cores, by closest points when a round volume
 * is involved and by separating axes for two boxes or for cores that meet, then takes off both
 * radii. Cast turns the ray into the volume's axes, where a box is axis-aligned and a capsule
 * stands along y, and turns the normal back. This relies on the axes being orthonormal.
 */
#include "engine/physics/Volume.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kTiny = 1e-6f;

struct Segment {
    Vec3 At(float t) const { return start + span * t; }

    float NearestTo(Vec3 point) const {
        const float lengthSquared = Dot(span, span);
        return lengthSquared < kTiny ? 0 : Clamp01(Dot(point - start, span) / lengthSquared);
    }

    Vec3 start;
    Vec3 span;
};

Segment CoreOf(const Volume& round) {
    const Vec3 half = round.axes[1] * round.halfCore.y;
    return {round.center - half, half * 2.0f};
}

Vec3 IntoAxes(const Volume& volume, Vec3 direction) {
    // A vector on the left multiplies by the transpose, which for a rotation is the inverse.
    return direction * volume.axes;
}

/// The shortest step from segment `b` to segment `a`.
Vec3 StepBetween(const Segment& a, const Segment& b) {
    const Vec3 across = Cross(a.span, b.span);
    const float skew = Dot(across, across);
    // Where on `a` the two endless lines pass closest. Parallel lines have no single such place,
    // so the start of `a` serves.
    const float crossing = skew < kTiny ? 0 : Dot(Cross(b.start - a.start, b.span), across) / skew;
    // Clamping can shift the closest point on either segment, hence the way to `b` and back. With
    // `a` from (0,0,0) to (4,0,0) and `b` from (6,1,0) to (6,4,0), the crossing is 1.5, clamped to
    // 1; `b` answers with its start, and the step is (-2,-1,0).
    const Vec3 onB = b.At(b.NearestTo(a.At(Clamp01(crossing))));
    return a.At(a.NearestTo(onB)) - onB;
}

/// The shortest step from a box at the origin to a segment. The slope of the squared distance along the segment only
/// rises, and is linear between the places where the segment crosses the plane of a face.
Vec3 StepFromBox(Vec3 half, const Segment& segment) {
    const auto stepAt = [&](float t) { return segment.At(t) - glm::clamp(segment.At(t), -half, half); };
    const auto slopeAt = [&](float t) { return Dot(stepAt(t), segment.span); };
    float low = 0;
    float high = 1;
    // The slope only rises, so the start is nearest. A segment without length ends here too, with
    // a slope of 0.
    if (slopeAt(low) >= 0) {
        return stepAt(low);
    }
    if (slopeAt(high) <= 0) {
        return stepAt(high);
    }
    for (int axis = 0; axis < 3; ++axis) {
        for (const float face : {-half[axis], half[axis]}) {
            const float t = segment.span[axis] == 0 ? 0 : (face - segment.start[axis]) / segment.span[axis];
            // Keeps the slope negative at `low` and not negative at `high`, so the lowest point
            // stays between them. A span of 0 gives a `t` of 0, which is not above `low`.
            if (t > low && t < high) {
                (slopeAt(t) < 0 ? low : high) = t;
            }
        }
    }
    // No face is crossed between the two any more, so the slope is a straight line: slopes of -2
    // and 6 put its zero a quarter of the way along.
    return stepAt(low + (high - low) * slopeAt(low) / (slopeAt(low) - slopeAt(high)));
}

float CoreReach(const Volume& volume, Vec3 direction) {
    return Dot(glm::abs(IntoAxes(volume, direction)), volume.halfCore);
}

/// The gap between two cores along whichever face normal, or normal of two edges, parts them best.
Gap WidestGap(const Volume& a, const Volume& b) {
    Gap widest{-kInfinity};
    const auto consider = [&](Vec3 axis) {
        const float offset = Dot(a.center - b.center, axis);
        const float distance = std::abs(offset) - CoreReach(a, axis) - CoreReach(b, axis);
        // For overlapping cores the distances are negative, and the greatest is the shallowest way
        // out.
        if (distance > widest.distance) {
            widest = {distance, offset < 0 ? -axis : axis};
        }
    };
    for (int i = 0; i < 3; ++i) {
        consider(b.axes[i]);
        consider(a.axes[i]);
        for (int j = 0; j < 3; ++j) {
            const Vec3 across = Cross(a.axes[i], b.axes[j]);
            if (Dot(across, across) > kTiny) {
                consider(glm::normalize(across));
            }
        }
    }
    return widest;
}

/// The shortest step from the core of `other` to the core of a sphere or capsule.
Vec3 StepToRound(const Volume& round, const Volume& other) {
    const Segment core = CoreOf(round);
    if (!other.isBox) {
        return StepBetween(core, CoreOf(other));
    }
    const Segment local{IntoAxes(other, core.start - other.center), IntoAxes(other, core.span)};
    return other.axes * StepFromBox(other.halfCore, local);
}

Gap CoreGap(const Volume& a, const Volume& b) {
    if (a.isBox && b.isBox) {
        return WidestGap(a, b);
    }
    // Below this the cores meet, and rounding would decide the direction.
    constexpr float kMeeting = 1e-4f;
    // StepToRound ends at the round volume, so with a box as `a` the sign turns to keep the step
    // running from `b` to `a`.
    const Vec3 step = a.isBox ? -StepToRound(b, a) : StepToRound(a, b);
    const float distance = Length(step);
    return distance < kMeeting ? WidestGap(a, b) : Gap{distance, step / distance};
}

std::optional<RayEntry> CastAtBox(Vec3 half, Vec3 origin, Vec3 direction) {
    RayEntry entry{-kInfinity};
    float exit = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half[axis]) {
                return std::nullopt;
            }
            continue;
        }
        // The ray is inside once it has passed the near face on each axis, and leaves at the first
        // far face. From x -5 along +x, a half size of 1 gives 4 and 6.
        const float side = direction[axis] < 0 ? 1 : -1;
        const float toNearFace = (side * half[axis] - origin[axis]) / direction[axis];
        if (toNearFace > entry.distance) {
            entry = {toNearFace, Vec3(0)};
            entry.normal[axis] = side;
        }
        exit = std::min(exit, (-side * half[axis] - origin[axis]) / direction[axis]);
    }
    // Below 0 the ray starts inside the box or has it behind; beyond the exit it passes by.
    if (entry.distance < 0 || entry.distance > exit) {
        return std::nullopt;
    }
    return entry;
}

/// After how many lengths of `direction` a point outside comes within `radius` of zero; infinite when it never does.
float Approach(Vec3 origin, Vec3 direction, float radius) {
    const float speedSquared = Dot(direction, direction);
    if (speedSquared < kTiny * kTiny) {
        return kInfinity;
    }
    const float nearest = -Dot(origin, direction) / speedSquared;
    const Vec3 miss = origin + direction * nearest;
    const float slack = radius * radius - Dot(miss, miss);
    if (slack < 0) {
        return kInfinity;
    }
    // From 5 away, aimed straight at zero with a unit direction and a radius of 1, this is 5 - 1 =
    // 4.
    const float entry = nearest - std::sqrt(slack / speedSquared);
    return entry < 0 ? kInfinity : entry;
}

std::optional<RayEntry> CastAtRound(Vec3 halfCore, float radius, Vec3 origin, Vec3 direction) {
    const auto fromCore = [&](Vec3 point) { return point - glm::clamp(point, -halfCore, halfCore); };
    if (radius <= 0 || Length(fromCore(origin)) < radius) {
        return std::nullopt;
    }
    float distance =
        std::min(Approach(origin - halfCore, direction, radius), Approach(origin + halfCore, direction, radius));
    const Vec3 level(1, 0, 1);
    // Flattening both keeps the answer in lengths of the full direction, so it compares with the
    // distances to the end spheres.
    const float toSide = Approach(origin * level, direction * level, radius);
    // The side counts only along the core's length; past its ends the end spheres decide.
    if (toSide < distance && std::abs(origin.y + direction.y * toSide) <= halfCore.y) {
        distance = toSide;
    }
    if (distance == kInfinity) {
        return std::nullopt;
    }
    // The hit lies `radius` from the core, so the division gives a unit normal.
    return RayEntry{distance, fromCore(origin + direction * distance) / radius};
}

}  // namespace

Volume Volume::Box(Vec3 center, Quat rotation, Vec3 halfSize) {
    return {true, center, glm::mat3_cast(rotation), halfSize, 0};
}

Volume Volume::Sphere(Vec3 center, float radius) {
    return {false, center, glm::mat3(1), Vec3(0), radius};
}

Volume Volume::Capsule(Vec3 center, Quat rotation, float halfLength, float radius) {
    return {false, center, glm::mat3_cast(rotation), Vec3(0, halfLength, 0), radius};
}

Bounds Volume::Around() const {
    const Vec3 reach =
        glm::abs(axes[0]) * halfCore.x + glm::abs(axes[1]) * halfCore.y + glm::abs(axes[2]) * halfCore.z + radius;
    return {center - reach, center + reach};
}

float Volume::Thickness() const {
    // A round core has a half size of 0 on some axis, which leaves the radius.
    return std::min({halfCore.x, halfCore.y, halfCore.z}) + radius;
}

Gap Volume::GapTo(const Volume& other) const {
    Gap gap = CoreGap(*this, other);
    // Cores 5 apart with radii of 2 and 1 leave 2; cores 2 apart overlap by 1.
    gap.distance -= radius + other.radius;
    return gap;
}

std::optional<RayEntry> Volume::Cast(const Ray& ray) const {
    const Vec3 localOrigin = IntoAxes(*this, ray.origin - center);
    const Vec3 localDirection = IntoAxes(*this, ray.direction);
    std::optional<RayEntry> entry = isBox ? CastAtBox(halfCore, localOrigin, localDirection)
                                          : CastAtRound(halfCore, radius, localOrigin, localDirection);
    if (entry) {
        entry->normal = axes * entry->normal;
    }
    return entry;
}
