/*
 * Turns outlines into solids and sheets: pillows and slabs with curved rims, flat shapes, patches
 * that cling to an ellipsoid, and rolling ground. The outline forms sample their contour at the
 * detail asked for and reuse the order of those points as indices, so rings, faces and fans fit
 * together without lookups. Patches work in degrees until their triangles are small enough, and
 * only then move onto the skin. Ground sweeps a row of lines along z and zips each to the one
 * before.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

#include "engine/render/shapes/Solids.h"

namespace shapes {

namespace {
// Works because a ring holds its points in the rim's order, so the rim's triangulation fits any
// ring once shifted by the ring's first index.
void AddFace(Sheet& sheet, const std::vector<uint32_t>& triangles, uint32_t first) {
    for (const uint32_t index : triangles) {
        sheet.triangles.push_back(first + index);
    }
}

/// An inset deeper than a corner is round turns that corner inside out; this draws its points together instead.
void Unfold(const std::vector<ContourPoint>& rim, std::vector<Vec2>& inner) {
    constexpr int kPasses = 24;
    for (int pass = 0; pass < kPasses; pass++) {
        for (size_t i = 0; i < rim.size(); i++) {
            const size_t next = (i + 1) % rim.size();
            // A negative product means that the inset edge runs against its rim edge. For a rim
            // edge from 0 to 1 with inset ends at 0.7 and 0.3, both ends move to 0.5. That can
            // reverse the neighbouring edges, hence the repeated passes. Points are merged but
            // never removed, because Build pairs inner and rim by index.
            if (glm::dot(inner[next] - inner[i], rim[next].position - rim[i].position) < 0) {
                inner[i] = (inner[i] + inner[next]) / 2.f;
                inner[next] = inner[i];
            }
        }
    }
}

/// An outline with a depth. From its rim the surface curves in to a smaller outline on each face.
class Extrusion : public Form {
public:
    /// Without a bevel it is a pillow, whose curve takes up the whole face.
    Extrusion(Contour outline, float depth, std::optional<float> bevel)
        : outline(std::move(outline)), halfDepth(depth / 2), bevel(bevel) {}

    Bounds Measure() const override {
        const Bounds flat = outline.Measure();
        return {flat.min - Vec3(0, 0, halfDepth), flat.max + Vec3(0, 0, halfDepth)};
    }

    Sheet Build(Detail detail) const override {
        const std::vector<ContourPoint> rim = outline.Sample(detail, false);
        const std::vector<Vec2> inner = InnerOutline(rim);
        // No curve can be deeper than half the solid. A pillow uses all of that half, so its two
        // rim rings meet at z = 0.
        const float curveDepth = std::min(bevel.value_or(halfDepth), halfDepth);
        const int steps = detail.Segments(bevel ? curveDepth : 2 * curveDepth, 90, 1);
        const int around = static_cast<int>(rim.size());
        // Each half has its own rim ring, and the straight side wall lies between the two. With 2
        // steps the six rings stand at -90, -45, 0, 0, 45 and 90 degrees.
        const int rings = 2 * (steps + 1);

        Sheet sheet;
        sheet.AddSleeve(around, rings, [&](int step, int ring) {
            const bool isFront = ring > steps;
            const Vec3 curve = Direction(90, 90.f * (ring - steps - (isFront ? 1 : 0)) / steps);
            const float z = (isFront ? 1.f : -1.f) * (halfDepth - curveDepth) + curve.y * curveDepth;
            // At 0 degrees the point is on the rim, at 90 on the inner outline.
            const Vec2 position = glm::mix(inner[step], rim[step].position, curve.x);
            // The normal is not of unit length here. At 45 degrees the bias tilts it to 58.
            return SheetPoint{Vec3(position, z), Vec3(rim[step].normal * curve.x, curve.y * kFaceBias)};
        });
        // Cut from the rim and not from the inner outline, whose points may coincide after Unfold.
        // The first and last rings, which lie on the two faces, take the same triangles.
        const std::vector<uint32_t> face = Triangulate(rim);
        AddFace(sheet, face, 0);
        AddFace(sheet, face, (rings - 1) * around);
        return sheet;
    }

private:
    static constexpr float kFaceBias = 1.6f;  // leans normals to the faces, so that thin pieces catch the light
    static constexpr float kMostOfWidth = 0.4f;

    std::vector<Vec2> InnerOutline(const std::vector<ContourPoint>& rim) const {
        const Vec2 middle = Middle(rim);
        // When the middle sees every edge, the whole pillow can rise to that one point. A bevel of
        // 0 still counts as a bevel and does not come here.
        if (!bevel && IsSeenFrom(rim, middle)) {
            return std::vector<Vec2>(rim.size(), middle);
        }
        std::vector<Vec2> inner;
        for (size_t i = 0; i < rim.size(); i++) {
            // The cap leaves room between opposite sides, which at 0.4 each use up 0.8 of the
            // width. A pillow of depth 2 asks for 1.5, but gets 1.2 where it is 3 wide.
            const float inset = std::min(bevel.value_or(1.5f * halfDepth), kMostOfWidth * WidthAt(rim, i));
            inner.push_back(rim[i].position - rim[i].normal * inset);
        }
        Unfold(rim, inner);
        return inner;
    }

    Contour outline;
    float halfDepth;
    std::optional<float> bevel;
};

// Keeps the rim's order, so that the indices from Triangulate need no shift.
Sheet Fill(const std::vector<ContourPoint>& rim) {
    Sheet sheet;
    for (const ContourPoint& point : rim) {
        sheet.Add({Vec3(point.position, 0), Vec3(0, 0, 1)});
    }
    sheet.triangles = Triangulate(rim);
    return sheet;
}

class Flat : public Form {
public:
    explicit Flat(Contour outline) : outline(std::move(outline)) {}

    Bounds Measure() const override { return outline.Measure(); }
    Sheet Build(Detail detail) const override { return Fill(outline.Sample(detail, false)); }

private:
    Contour outline;
};

/// Like Fill, but with a point in the middle where that is possible, about which the sheet bends evenly.
Sheet FillFromMiddle(const std::vector<ContourPoint>& rim) {
    Sheet sheet = Fill(rim);
    const Vec2 middle = Middle(rim);
    if (IsSeenFrom(rim, middle)) {
        sheet.triangles.clear();
        // The hub comes after the rim points, so its index is also their number: with four of
        // them, the fan is 4-0-1, 4-1-2, 4-2-3 and 4-3-0. Its normal is left at the default, for
        // the caller to replace.
        const uint32_t hub = sheet.Add({Vec3(middle, 0)});
        for (uint32_t i = 0; i < hub; i++) {
            sheet.AddTriangle(hub, i, (i + 1) % hub);
        }
    }
    return sheet;
}

/// Halves every edge longer than `longest`. Both triangles at an edge decide alike, so no cracks open.
void Subdivide(Sheet& sheet, float longest) {
    std::map<std::pair<uint32_t, uint32_t>, uint32_t> midpoints;
    // The old triangles become a stack of work, and the emptied list takes those that are done.
    // `longest` must be above zero, or the halving would never end.
    std::vector<uint32_t> waiting = std::exchange(sheet.triangles, {});
    const auto position = [&](uint32_t index) { return sheet.points[index].position; };
    const auto length = [&](uint32_t a, uint32_t b) { return glm::distance(position(a), position(b)); };
    while (!waiting.empty()) {
        uint32_t a = waiting.end()[-3];
        uint32_t b = waiting.end()[-2];
        uint32_t c = waiting.end()[-1];
        waiting.resize(waiting.size() - 3);
        // Rotates the triangle until a-b is its longest edge, which keeps its winding. Once that
        // edge is short enough, the other two are as well.
        while (length(a, b) < std::max(length(b, c), length(c, a))) {
            std::tie(a, b, c) = std::tuple(b, c, a);
        }
        if (length(a, b) <= longest) {
            sheet.AddTriangle(a, b, c);
            continue;
        }
        // The key has the smaller index first, so the neighbour that runs along this edge the
        // other way finds the same midpoint. New points have only a position that counts; Patch
        // sets their normals.
        const auto [entry, isNew] = midpoints.try_emplace(std::minmax(a, b));
        if (isNew) {
            entry->second = sheet.Add({(position(a) + position(b)) / 2.f});
        }
        waiting.insert(waiting.end(), {a, entry->second, c, entry->second, b, c});
    }
}

class Patch : public Form {
public:
    // The outline is laid around +z and then turned to its place as a whole, so it is not squeezed
    // when that place is near a pole.
    Patch(Vec3 radii, Vec2 place, Contour outline, float layer)
        : radii(radii),
          radius(MiddleOf(radii)),
          facing(Turned({-place.y, place.x, 0})),
          outline(std::move(outline)),
          layer(layer) {}

    Bounds Measure() const override {
        const Bounds degrees = outline.Measure();
        Bounds bounds;
        for (int row = 0; row <= kMeasuredSteps; row++) {
            for (int column = 0; column <= kMeasuredSteps; column++) {
                // The lift depends on the detail, which is not known here. Sampling a 5 by 5 grid
                // at no sag and at the greatest takes in both extremes.
                const Vec3 place = degrees.min + degrees.Size() * Vec3(column, row, 0) / float{kMeasuredSteps};
                bounds.Include(OnSkin(place, 0).position);
                bounds.Include(OnSkin(place, kMostSag).position);
            }
        }
        return bounds;
    }

    Sheet Build(Detail detail) const override {
        // Flat triangles sag below the skin, so each layer stands as far above the last as they may sag.
        const float sag = std::clamp(detail.Tolerance() / radius, kLeastSag, kMostSag);
        // The outline is measured in degrees, so the detail must be pixels per degree. At 100
        // pixels per unit and a radius of 1, that is 1.75, or 2.6 with the fineness.
        const Detail perDegree{detail.Pixels(radius * Radians(1.f)) * kOutlineFineness};
        Sheet sheet = FillFromMiddle(outline.Sample(perDegree, false));
        // The angle whose chord sags by just that share of the radius: 0.012 allows edges of 17.8
        // degrees. The lower limit on the sag keeps this at 14.5 or more.
        Subdivide(sheet, Degrees(2 * std::acos(1 - sag)));

        const Bounds degrees = outline.Measure();
        for (SheetPoint& point : sheet.points) {
            // Has to be read while the position is still in degrees, and set again afterwards,
            // since OnSkin returns a fresh point. The outline needs some height for this division.
            const float along = (point.position.y - degrees.min.y) / degrees.Size().y;
            point = OnSkin(point.position, sag);
            point.along = along;
        }
        return sheet;
    }

private:
    static constexpr int kMeasuredSteps = 4;
    static constexpr float kLeastSag = 0.008f;  // shares of the skin's radius
    static constexpr float kMostSag = 0.06f;
    static constexpr float kOutlineFineness = 1.5f;  // a face is what one looks at

    // The lift is the product of sag and layer, so a coarser cut moves the layers further apart.
    SheetPoint OnSkin(const Vec3& degrees, float sag) const {
        const Vec3 direction(facing * Vec4(Direction(degrees.x, degrees.y), 0));
        const Vec3 normal = glm::normalize(direction / radii);
        return {direction * radii + normal * (sag * layer * radius), normal};
    }

    Vec3 radii;
    float radius;
    Mat4 facing;
    Contour outline;
    float layer;
};

class Ground : public Form {
public:
    Ground(std::vector<GroundLine> lines, float length) : lines(std::move(lines)), length(length) {}

    Bounds Measure() const override {
        Bounds bounds;
        for (const GroundLine& line : lines) {
            // The weights in AddLine add up to one, so no point strays further than its ripple and
            // roll.
            const Vec3 margin(std::abs(line.ripple), std::abs(line.roll), 0);
            bounds.Include(Around(Vec3(line.position, 0), margin));
            bounds.Include(Around(Vec3(line.position, length), margin));
        }
        return bounds;
    }

    Sheet Build(Detail detail) const override {
        Sheet sheet;
        Run last;
        for (size_t i = 0; i < lines.size(); i++) {
            const Run run = AddLine(sheet, i, detail);
            // A line is joined to the one before, so a single line gives points but no triangles.
            if (i > 0) {
                Join(sheet, last, run);
            }
            last = run;
        }
        return sheet;
    }

private:
    /// The points of one line.
    struct Run {
        uint32_t first = 0;
        uint32_t steps = 0;
    };

    static constexpr float kScallopLength = 5;
    static constexpr float kSwellLength = 50;
    static constexpr float kLongestStep = 25;

    /// How many waves of about that length fit exactly.
    float Waves(float waveLength) const { return std::max(1.f, std::round(length / waveLength)); }

    uint32_t Steps(const GroundLine& line, Detail detail) const {
        const auto stepsFor = [&](float height, float waveLength) {
            // Asks for no least number, since waves too low to see need no points of their own.
            // The longest step still sets a minimum for the line.
            const int perWave = detail.Segments(std::abs(height), 360, 0);
            return detail.Pixels(std::abs(height)) < 1 ? 1 : Waves(waveLength) * static_cast<float>(perWave);
        };
        return static_cast<uint32_t>(std::max({std::ceil(length / kLongestStep), stepsFor(line.roll, kSwellLength),
                                               stepsFor(line.ripple / 2, kScallopLength)}));
    }

    Run AddLine(Sheet& sheet, size_t index, Detail detail) const {
        const GroundLine& line = lines[index];
        // Runs from the previous line to the next, with the line itself standing in at either end,
        // so that shading blends across the folds.
        const Vec2 slope =
            lines[std::min(index + 1, lines.size() - 1)].position - lines[index > 0 ? index - 1 : 0].position;
        // Lines may be listed from either side. The sign turns the normals upwards in both cases.
        const Vec3 normal =
            Vec3(-slope.y, slope.x, 0) * (lines.back().position.x < lines.front().position.x ? -1.f : 1.f);
        const float phase = line.position.x < 0 ? 0 : 2;  // the two sides of a road do not wind alike
        const Run run{static_cast<uint32_t>(sheet.points.size()), Steps(line, detail)};
        for (uint32_t step = 0; step <= run.steps; step++) {
            const float share = static_cast<float>(step) / run.steps;
            const float turn = 2 * kPi * share;
            const float swell = std::sin(turn * Waves(kSwellLength) + phase);
            const float bend = std::sin(turn * Waves(kSwellLength * 2 / 3) + phase);
            // Half the angle under an absolute value gives one arch per wave, from a sharp point
            // at 1 to a round bottom at -1.
            const float scallop = 1 - 2 * std::abs(std::sin(turn * Waves(kScallopLength) / 2));
            const Vec2 offset(line.ripple * (2 * bend + scallop) / 3, line.roll * swell);
            sheet.Add({Vec3(line.position + offset, length * share), normal, std::nullopt, line.color});
        }
        return run;
    }

    /// Zips two lines together, whatever their numbers of points.
    static void Join(Sheet& sheet, Run a, Run b) {
        uint32_t i = 0;
        uint32_t j = 0;
        while (i < a.steps || j < b.steps) {
            // Advances the side whose next step has its middle nearer the start, compared
            // crosswise to stay in whole numbers. With 2 steps against 4 the order is b, a, b, b,
            // a, b. A side that has run out leaves the rest to the other, so the strip takes one
            // triangle per step of either line.
            const bool advancesA = j == b.steps || (i < a.steps && (2 * i + 1) * b.steps <= (2 * j + 1) * a.steps);
            sheet.AddTriangle(a.first + i, b.first + j, advancesA ? a.first + i + 1 : b.first + j + 1);
            (advancesA ? i : j)++;
        }
    }

    std::vector<GroundLine> lines;
    float length;
};
}  // namespace

FormPtr MakePillow(Contour outline, float depth) {
    return std::make_shared<Extrusion>(std::move(outline), depth, std::nullopt);
}

// A bevel beyond half the depth is cut to that half in z, but still reaches its full size inwards
// if the width allows.
FormPtr MakeSlab(Contour outline, float depth, float bevel) {
    return std::make_shared<Extrusion>(std::move(outline), depth, bevel);
}

FormPtr MakeFlat(Contour outline) {
    return std::make_shared<Flat>(std::move(outline));
}

FormPtr MakePatch(Vec3 skinRadii, Vec2 place, Contour outline, float layer) {
    return std::make_shared<Patch>(skinRadii, place, std::move(outline), layer);
}

// The lines should be in order across the ground, because only neighbours in the list are joined.
FormPtr MakeGround(std::vector<GroundLine> lines, float length) {
    return std::make_shared<Ground>(std::move(lines), length);
}

}  // namespace shapes
