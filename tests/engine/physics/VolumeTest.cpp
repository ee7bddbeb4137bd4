/*
 * Compares the exact gap and ray functions of volumes with slow numeric ones over 1500 random
 * trials each. A volume is taken as a core, a box in its own axes that may shrink to a line or a
 * point, grown on all sides by a radius. Distances are therefore measured to the core, and the
 * radius is subtracted afterwards.
 */
#include "engine/physics/Volume.h"

#include <gtest/gtest.h>

#include <random>

namespace {

/// Makes volumes near the origin, and measures them by an independent, slow way.
class VolumeTest : public testing::Test {
protected:
    float Number(float low, float high) { return std::uniform_real_distribution(low, high)(random); }
    // Braces fix the order of the three draws, which the arguments of a call would not.
    Vec3 Point(float low, float high) { return {Number(low, high), Number(low, high), Number(low, high)}; }

    Volume AnyVolume() {
        // Half are square to the world, where parallel edges are common.
        const Quat rotation = Euler(random() % 2 == 0 ? Point(0, 360) : glm::floor(Point(0, 4)) * 90.0f);
        switch (random() % 3) {
            case 0:
                return Volume::Box(Point(-3, 3), rotation, Point(0.2f, 3));
            case 1:
                return Volume::Sphere(Point(-3, 3), Number(0.2f, 2));
            default:
                return Volume::Capsule(Point(-3, 3), rotation, Number(0, 3), Number(0.2f, 2));
        }
    }

    static Vec3 NearestInCore(const Volume& volume, Vec3 point) {
        // The axes are a rotation, so the transpose undoes it. Clamping then gives the nearest
        // point: (5, 0, 0) becomes (1, 0, 0) in a core with half sides of 1.
        const Vec3 local = glm::transpose(volume.axes) * (point - volume.center);
        return volume.center + volume.axes * glm::clamp(local, -volume.halfCore, volume.halfCore);
    }

    static float Clearance(const Volume& volume, Vec3 point) {
        // Negative within the radius, but never below minus the radius: inside the core the
        // distance is 0 however deep the point lies.
        return Distance(point, NearestInCore(volume, point)) - volume.radius;
    }

    /// Stepping to and fro between two convex shapes ends at their nearest points.
    static float Clearance(const Volume& a, const Volume& b) {
        Vec3 point = a.center;
        for (int round = 0; round < 3000; ++round) {
            point = NearestInCore(a, NearestInCore(b, point));
        }
        return Clearance(b, point) - a.radius;
    }

    // A fixed seed, so that a failing trial comes back when the same build runs again.
    std::mt19937 random{7};
};

TEST_F(VolumeTest, GapsAreExactAndTheirNormalsPartAnOverlap) {
    for (int trial = 0; trial < 1500; ++trial) {
        SCOPED_TRACE(trial);
        Volume a = AnyVolume();
        const Volume b = AnyVolume();
        const Gap gap = a.GapTo(b);
        const float expected = Clearance(a, b);
        if (gap.distance < 0) {
            ASSERT_LT(expected, 0.01f);
            // The slow measure cannot tell how deep an overlap is. So `a` is moved out along the
            // normal, by 0.5 for a gap of -0.4, and must then be 0.1 clear.
            a.center += gap.normal * (0.1f - gap.distance);
            ASSERT_NEAR(Clearance(a, b), 0.1f, 0.01f);
        } else if (a.isBox && b.isBox) {
            // For two boxes apart, the gap may be less than the true distance but not more.
            ASSERT_LE(gap.distance, expected + 0.001f);
        } else {
            ASSERT_NEAR(gap.distance, expected, 0.01f);
        }
    }
}

TEST_F(VolumeTest, RaysEnterWhereMarchingAlongThemDoes) {
    for (int trial = 0; trial < 1500; ++trial) {
        SCOPED_TRACE(trial);
        const Volume volume = AnyVolume();
        const Vec3 origin = Point(-6, 6);
        const Ray ray{origin, trial % 4 == 0 ? -kUp : Normalized(Point(-2, 2) - origin)};
        float marched = 0;
        while (marched < 30 && Clearance(volume, ray.At(marched)) > 1e-5f) {
            // The clearance is the distance to the nearest surface point, so a step of that length
            // cannot pass through the volume.
            marched += Clearance(volume, ray.At(marched));
        }
        const std::optional<RayEntry> entry = volume.Cast(ray);
        // A march of 0 began inside the volume, which counts as no entry. One of 30 or more has
        // missed.
        ASSERT_EQ(entry.has_value(), marched > 0 && marched < 30);
        if (entry) {
            ASSERT_NEAR(entry->distance, marched, 0.01f);
            // One unit out along a correct normal of length 1, the clearance is 1 again.
            ASSERT_NEAR(Clearance(volume, ray.At(entry->distance) + entry->normal), 1, 0.001f);
        }
    }
}

}  // namespace
