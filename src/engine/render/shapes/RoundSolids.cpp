/*
 * Builds balls, boxes, lathed solids, rings and tubes as sheets of points with normals. Each is a
 * sleeve: a grid that runs round in steps and along in rings, filled by a callback that gives the
 * point for a step and a ring. Ball, lathe and torus spin a flat profile about y, while box and
 * tube work out their own points. Bounds are found without building, so a caller can measure first
 * and then choose the detail.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/shapes/Solids.h"

namespace shapes {

namespace {
constexpr int kLeastAround = 5;

/// Spins (radius, height) points about y.
Sheet Spin(const std::vector<ContourPoint>& profile, int around) {
    Sheet sheet;
    sheet.AddSleeve(around, static_cast<int>(profile.size()), [&](int step, int ring) {
        const Vec3 out = Direction(360.f * step / around, 0);
        const auto spun = [&](Vec2 point) { return out * point.x + Vec3(0, point.y, 0); };
        return SheetPoint{spun(profile[ring].position), spun(profile[ring].normal)};
    });
    return sheet;
}

/// The points of an arc about the origin, between two elevations.
std::vector<ContourPoint> Arc(float radius, Vec2 elevations, int steps) {
    // Both ends are included, so there is one point more than steps, and `steps` must be at least
    // 1. From 0 to 360 in 4 steps, the fifth point lies on the first and closes the circle.
    std::vector<ContourPoint> arc;
    for (int step = 0; step <= steps; step++) {
        const Vec3 direction = Direction(90, glm::mix(elevations.x, elevations.y, static_cast<float>(step) / steps));
        arc.push_back({Vec2(direction) * radius, Vec2(direction)});
    }
    return arc;
}

class Ball : public Form {
public:
    Ball(Vec3 radii, Vec2 slice, bool closed) : radii(radii), slice(slice), closed(closed) {}

    Bounds Measure() const override {
        // Heights follow the slice, but the width is that of the whole ball, even for a slice from
        // 30 to 90, whose widest ring has 0.87 of the radius.
        return {{-radii.x, radii.y * Direction(0, slice.x).y, -radii.z},
                {radii.x, radii.y * Direction(0, slice.y).y, radii.z}};
    }

    Sheet Build(Detail detail) const override {
        const float span = slice.y - slice.x;
        const int leastBands = static_cast<int>(std::ceil(span / 60));
        std::vector<ContourPoint> profile = Arc(1, slice, detail.Segments(LargestOf(radii), span, leastBands));
        if (closed) {
            profile.insert(profile.begin(), {{0, profile.front().position.y}, {0, -1}});
            profile.push_back({{0, profile.back().position.y}, {0, 1}});
        }
        Sheet sheet = Spin(profile, detail.Segments(std::max(radii.x, radii.z), 360, kLeastAround));
        // The ball was made with radius 1. Dividing the normals by the radii keeps them square to
        // the stretched surface; their length is no longer 1, and Piece::AddTo restores it.
        for (SheetPoint& point : sheet.points) {
            point.position *= radii;
            point.normal /= radii;
        }
        return sheet;
    }

private:
    Vec3 radii;
    Vec2 slice;
    bool closed;
};

class Box : public Form {
public:
    // Rounding beyond half the smallest side would push the corner centres past each other, so a
    // box of 4 by 2 by 1 gets at most 0.5.
    Box(Vec3 size, float round) : half(size / 2.f), round(std::min({round, half.x, half.y, half.z})) {}

    Bounds Measure() const override { return {-half, half}; }

    Sheet Build(Detail detail) const override {
        const bool isSlim = detail.Pixels(2 * MiddleOf(half)) < kSlimPixels;
        const int steps = isSlim ? 0 : detail.Segments(round, 90, 1);
        const int perCorner = steps + 1;
        // Turns an index into degrees, a quarter turn to each corner. With 2 steps, indices 0 to 5
        // give 0, 45, 90, 90, 135 and 180; the two 90s belong to different corners, and the flat
        // side lies between them. A slim box has no steps to divide by and takes the middle, 45 or
        // 135.
        const auto angle = [&](int index) {
            const float share = isSlim ? 0.5f : static_cast<float>(index % perCorner) / steps;
            return 90 * (static_cast<float>(index / perCorner) + share);
        };
        // An eighth of a ball at each corner; the sleeve between them makes the edges and the four sides.
        Sheet sheet;
        const int rings = 2 * perCorner;
        sheet.AddSleeve(4 * perCorner, rings, [&](int step, int ring) {
            const Vec3 side = glm::sign(Direction(90.f * (step / perCorner) + 45, ring < perCorner ? -45 : 45));
            const Vec3 normal = Direction(angle(step), angle(ring) - 90);
            // The corner's centre plus the rounding. A slim corner goes out 0.8 of the rounding on
            // each axis, between the 0.58 of a true arc's middle and the 1 of a sharp corner.
            return SheetPoint{side * (half - round) + (isSlim ? side * kSlimBulge : normal) * round, normal};
        });
        // Bottom and top. The outermost rings hold no more than four different points, one for
        // each corner, `perCorner` indices apart. The indices rely on points being stored ring by
        // ring, with no extra one at the seam.
        for (const uint32_t first : {0, (rings - 1) * 4 * perCorner}) {
            sheet.AddTriangle(first, first + perCorner, first + 2 * perCorner);
            sheet.AddTriangle(first, first + 2 * perCorner, first + 3 * perCorner);
        }
        return sheet;
    }

private:
    static constexpr float kSlimPixels = 14;  // below this the corners are single points: 12 triangles in all
    static constexpr float kSlimBulge = 0.8f;

    Vec3 half;
    float round;
};

class Lathe : public Form {
public:
    explicit Lathe(Contour profile) : profile(std::move(profile)) {}

    Bounds Measure() const override {
        const Bounds flat = profile.Measure();
        return {{-flat.max.x, flat.min.y, -flat.max.x}, {flat.max.x, flat.max.y, flat.max.x}};
    }

    Sheet Build(Detail detail) const override {
        return Spin(profile.Sample(detail, true), detail.Segments(profile.Measure().max.x, 360, kLeastAround));
    }

private:
    Contour profile;
};

class Torus : public Form {
public:
    Torus(float radius, float thickness) : radius(radius), thickness(thickness) {}

    Bounds Measure() const override {
        const Vec3 half(radius + thickness, thickness, radius + thickness);
        return {-half, half};
    }

    Sheet Build(Detail detail) const override {
        std::vector<ContourPoint> profile = Arc(thickness, {0, 360}, detail.Segments(thickness, 360, 4));
        // Only positions move out; normals still point away from the middle of the cross-section.
        for (ContourPoint& point : profile) {
            point.position.x += radius;
        }
        return Spin(profile, detail.Segments(radius + thickness, 360, 6));
    }

private:
    float radius;
    float thickness;
};

class Tube : public Form {
public:
    Tube(std::vector<Vec3> path, std::vector<float> radii) : path(std::move(path)), radii(std::move(radii)) {}

    Bounds Measure() const override {
        Bounds bounds;
        const int samples = kMeasuredPerSpan * std::max(Spans(), static_cast<int>(radii.size()));
        for (int i = 0; i <= samples; i++) {
            const float along = static_cast<float>(i) / samples;
            bounds.Include(Around(PointAt(along), Vec3(Blend(radii, along))));
        }
        return bounds;
    }

    Sheet Build(Detail detail) const override {
        const std::vector<Section> sections = Sections(detail);
        const int around = detail.Segments(std::ranges::max(radii), 360, 4);
        Vec3 side = glm::normalize(Vec3(0.13f, 0.21f, 1));  // along no likely axis; carried on so that nothing twists
        Sheet sheet;
        // `side` is shared by all calls and made square to the tube again at each ring. The points
        // of a ring must come one after another, and the rings in turn, or the frame would jump.
        sheet.AddSleeve(around, static_cast<int>(sections.size()), [&](int step, int ring) {
            const auto [along, tilt] = sections[ring];
            const Vec3 forward = TangentAt(along);
            side = Normalized(side - forward * glm::dot(side, forward));
            const Vec3 local = Direction(360.f * step / around, tilt);
            // At a tilt of -90 the normal runs straight back, at 0 straight out and at 90 straight
            // ahead, so the same sum makes both the wall and the round caps.
            const Vec3 normal = side * local.z + glm::cross(forward, side) * local.x + forward * local.y;
            // Handing on `along` makes the gradient follow the tube instead of the style's axis.
            return SheetPoint{PointAt(along) + normal * Blend(radii, along), normal, along};
        });
        return sheet;
    }

private:
    /// A ring of the tube. Those of the end caps tilt towards the tip.
    struct Section {
        float along;
        float tilt;
    };

    static constexpr int kMeasuredPerSpan = 8;
    static constexpr int kFinestPerSpan = 12;

    int Spans() const { return static_cast<int>(path.size()) - 1; }

    // A Catmull-Rom curve, which passes through each path point. A missing neighbour at an end is
    // made by carrying the span straight on, so two points give a straight line. With 3 points,
    // 0.75 falls in span 1 at t = 0.5. Just below 0 or above 1 the end span is continued, which
    // TangentAt needs.
    Vec3 PointAt(float along) const {
        const int span = std::clamp(static_cast<int>(along * Spans()), 0, Spans() - 1);
        const float t = along * Spans() - span;
        const Vec3 b = path[span];
        const Vec3 c = path[span + 1];
        const Vec3 a = span > 0 ? path[span - 1] : 2.f * b - c;
        const Vec3 d = span + 1 < Spans() ? path[span + 2] : 2.f * c - b;
        return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
    }

    Vec3 TangentAt(float along) const {
        constexpr float kNudge = 0.002f;
        return Normalized(PointAt(along + kNudge) - PointAt(along - kNudge));
    }

    std::vector<Section> Sections(Detail detail) const {
        std::vector<Section> sections;
        const int startSteps = detail.Segments(radii.front(), 90, 1);
        for (int step = startSteps; step >= 0; step--) {
            sections.push_back({0, -90.f * step / startSteps});
        }
        const int finest = kFinestPerSpan * std::max(Spans(), static_cast<int>(radii.size()) - 1);
        // Adds inner rings only, as both end rings come from the caps.
        Divide(0, finest, finest, detail.Tolerance(), sections);
        const int endSteps = detail.Segments(radii.back(), 90, 1);
        for (int step = 0; step <= endSteps; step++) {
            sections.push_back({1, 90.f * step / endSteps});
        }
        return sections;
    }

    /// Adds a ring where the tube strays furthest from a straight cone between two steps, until it nowhere shows.
    void Divide(int first, int last, int finest, float tolerance, std::vector<Section>& sections) const {
        const auto sample = [&](int step) {
            const float along = static_cast<float>(step) / finest;
            // The radius is a fourth coordinate, so a change of thickness counts just like a bend.
            return Vec4(PointAt(along), Blend(radii, along));
        };
        const Vec4 start = sample(first);
        const Vec4 chord = sample(last) - start;
        // A closed loop of even thickness has a chord of zero; the plain distance from its start
        // then counts as the stray.
        const float lengthSquared = std::max(glm::dot(chord, chord), 1e-12f);
        int worst = first;
        float furthest = tolerance;
        for (int step = first + 1; step < last; step++) {
            const Vec4 offset = sample(step) - start;
            const float stray = glm::length(offset - chord * (glm::dot(offset, chord) / lengthSquared));
            if (stray > furthest) {
                furthest = stray;
                worst = step;
            }
        }
        // The recursion ends when no step strays beyond the tolerance. Going left half, ring,
        // right half keeps the rings in order along the tube.
        if (worst != first) {
            Divide(first, worst, finest, tolerance, sections);
            sections.push_back({static_cast<float>(worst) / finest, 0});
            Divide(worst, last, finest, tolerance, sections);
        }
    }

    std::vector<Vec3> path;
    std::vector<float> radii;
};
}  // namespace

FormPtr MakeBall(Vec3 radii, Vec2 slice, bool closed) {
    return std::make_shared<Ball>(radii, slice, closed);
}

FormPtr MakeBox(Vec3 size, float round) {
    return std::make_shared<Box>(size, round);
}

FormPtr MakeLathe(Contour profile) {
    return std::make_shared<Lathe>(std::move(profile));
}

FormPtr MakeTorus(float radius, float thickness) {
    return std::make_shared<Torus>(radius, thickness);
}

// Needs at least two path points and at least one radius; the two counts need not match.
FormPtr MakeTube(std::vector<Vec3> path, std::vector<float> radii) {
    return std::make_shared<Tube>(std::move(path), std::move(radii));
}

}  // namespace shapes
