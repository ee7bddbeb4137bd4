/*
 * Turns outlines of corners, sharp or rounded, into points with outward normals, and measures and
 * triangulates the result. The constructor drops repeated corners and puts the rest
 * counterclockwise; the normals, the ear test and the visibility test all rest on that order.
 * Sample then spends points according to the size on screen that `Detail` reports, and the free
 * functions work on the polygon it returns.
 */
#include "engine/render/shapes/Contour.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace shapes {

namespace {
// A distance between points, and in WidthAt also the slack at an edge's ends as a share of its
// length.
constexpr float kSamePoint = 1e-5f;
constexpr float kLeastCornerPixels = 2;
constexpr float kLongEdgePixels = 16;
constexpr int kMostCornerSteps = 10;
constexpr int kLeastOvalSegments = 6;

// Positive when `b` points counterclockwise of `a`: (1, 0) and (0, 1) give 1.
float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// A quarter turn clockwise, as the outside lies to the right of a counterclockwise outline: going
// right along the bottom, (1, 0), gives (0, -1). A zero direction gives (0, 1) instead of a
// division by zero.
Vec2 Outward(Vec2 direction) {
    const float length = glm::length(direction);
    return length > 0 ? Vec2(direction.y, -direction.x) / length : Vec2(0, 1);
}

bool IsSame(Vec2 a, Vec2 b) {
    return glm::distance(a, b) < kSamePoint;
}

/// Twice the area that the corners enclose; negative when they run clockwise.
float SignedArea(const std::vector<Contour::Corner>& corners, bool closed) {
    std::vector<Vec2> loop;
    for (const Contour::Corner& corner : corners) {
        loop.push_back(corner.position);
    }
    if (!closed) {
        // An open outline is closed along the line x = 0, so its direction is judged by the area
        // between it and that axis. From (1, 0) to (1, 2) gives 4, twice the area of 2. It needs
        // at least one corner.
        loop.emplace_back(0, corners.back().position.y);
        loop.emplace_back(0, corners.front().position.y);
    }
    float area = 0;
    for (size_t i = 0; i < loop.size(); i++) {
        area += Cross(loop[i], loop[(i + 1) % loop.size()]);
    }
    return area;
}

// Expects a counterclockwise triangle; points on its edges count as inside.
bool IsInside(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(b - a, point - a) >= 0 && Cross(c - b, point - b) >= 0 && Cross(a - c, point - c) >= 0;
}

/// The corner to cut off next: of those whose triangle is empty, the one with the shortest cut, which avoids slivers.
size_t BestEar(const std::vector<ContourPoint>& polygon, const std::vector<uint32_t>& left) {
    // Stays 0 if no corner qualifies, so that Triangulate still removes one each round and comes
    // to an end.
    size_t best = 0;
    float shortest = std::numeric_limits<float>::max();
    for (size_t i = 0; i < left.size(); i++) {
        const Vec2 a = polygon[left[(i + left.size() - 1) % left.size()]].position;
        const Vec2 b = polygon[left[i]].position;
        const Vec2 c = polygon[left[(i + 1) % left.size()]].position;
        const auto blocks = [&](uint32_t other) {
            const Vec2 point = polygon[other].position;
            // Compares places, not indices, so another point lying exactly on a corner of the
            // triangle does not block it.
            return point != a && point != b && point != c && IsInside(point, a, b, c);
        };
        // Only a corner that turns left can be an ear; at a hollow or straight one the triangle
        // would lie outside or be flat.
        if (glm::distance(a, c) < shortest && Cross(b - a, c - b) > 0 && std::ranges::none_of(left, blocks)) {
            shortest = glm::distance(a, c);
            best = i;
        }
    }
    return best;
}
}  // namespace

Contour::Contour(std::vector<Corner> given, bool closed) : corners(std::move(given)), closed(closed) {
    const auto repeats = [](const Corner& a, const Corner& b) { return IsSame(a.position, b.position); };
    // Of neighbours in one place the first stays, with its rounding. SampleCorner divides by edge
    // lengths and relies on there being no such pairs.
    corners.erase(std::unique(corners.begin(), corners.end(), repeats), corners.end());
    if (closed && corners.size() > 1 && repeats(corners.front(), corners.back())) {
        corners.pop_back();
    }
    // Reversing an open outline also swaps its first and last corner.
    if (SignedArea(corners, closed) < 0) {
        std::ranges::reverse(corners);
    }
}

Contour Contour::Oval(Vec2 radii, Vec2 centre) {
    const Vec2 across(radii.x, -radii.y);
    // The corners are those of the box around the oval, counterclockwise from the lower left;
    // SampleOval gets centre and radii back from them.
    Contour oval({{centre - radii}, {centre + across}, {centre + radii}, {centre - across}}, true);
    oval.isOval = true;
    return oval;
}

Contour Contour::Star(int tips, float radius, float innerRadius, float round) {
    std::vector<Corner> corners;
    for (int i = 0; i < 2 * tips; i++) {
        // Tips and notches alternate at even angles: 5 tips make 10 corners, 36 degrees apart.
        const Vec3 direction = Direction(180.f * i / tips, 0);
        const bool isTip = i % 2 == 0;
        corners.push_back({Vec2(direction.x, direction.z) * (isTip ? radius : innerRadius), isTip ? round : 0});
    }
    return Contour(corners, true);
}

// Measures the corners, not the curves, so rounding can leave the outline a little inside these
// bounds.
Bounds Contour::Measure() const {
    Bounds bounds;
    for (const Corner& corner : corners) {
        bounds.Include(Vec3(corner.position, 0));
    }
    return bounds;
}

std::vector<ContourPoint> Contour::Sample(Detail detail, bool crisp) const {
    if (isOval) {
        return SampleOval(detail);
    }
    std::vector<ContourPoint> points;
    for (size_t i = 0; i < corners.size(); i++) {
        SampleCorner(i, detail, crisp, points);
    }
    // Neighbouring curves that meet in the middle of an edge both gave that point.
    const auto repeats = [&](const ContourPoint& a, const ContourPoint& b) {
        // With `crisp`, two points in one place but with different normals both stay, which gives
        // a hard edge in the shading.
        return IsSame(a.position, b.position) && (!crisp || glm::distance(a.normal, b.normal) < 0.01f);
    };
    points.erase(std::unique(points.begin(), points.end(), repeats), points.end());
    if (closed && points.size() > 1 && repeats(points.front(), points.back())) {
        points.pop_back();
    }
    return points;
}

std::vector<ContourPoint> Contour::SampleOval(Detail detail) const {
    const Bounds bounds = Measure();
    const Vec2 radii = Vec2(bounds.Size()) / 2.f;
    // The larger radius decides, since it bends the longest way round.
    const int count = detail.Segments(std::max(radii.x, radii.y), 360, kLeastOvalSegments);
    std::vector<ContourPoint> points;
    for (int i = 0; i < count; i++) {
        const Vec3 direction = Direction(360.f * i / count, 0);
        const Vec2 unit(direction.z, direction.x);
        // The normal divides by the radii where the position multiplies: with radii (2, 1), the
        // point at 45 degrees has a normal along (1, 2), not (2, 1).
        points.push_back({Vec2(bounds.min) + radii + unit * radii, glm::normalize(unit / radii)});
    }
    return points;
}

void Contour::SampleCorner(size_t index, Detail detail, bool crisp, std::vector<ContourPoint>& points) const {
    const size_t count = corners.size();
    const Vec2 corner = corners[index].position;
    const Vec2 in = corner - corners[(index + count - 1) % count].position;
    const Vec2 out = corners[(index + 1) % count].position - corner;
    // The end of an open outline has just one real edge, which gives its normal; the wrapped
    // neighbour is not used.
    if (!closed && (index == 0 || index == count - 1)) {
        points.push_back({corner, Outward(index == 0 ? out : in)});
        return;
    }
    const float round = corners[index].round;
    // `round` is the length taken off each edge, at most half of it, so that neighbouring curves
    // can meet but not overlap. On an edge of length 4, a round of 3 takes off only 2.
    const Vec2 start = corner - in * std::min(0.5f, round / glm::length(in));
    const Vec2 end = corner + out * std::min(0.5f, round / glm::length(out));
    // A quadratic curve that is pulled towards the corner without reaching it, unless the round is
    // 0.
    const auto curveAt = [&](float t) { return glm::mix(glm::mix(start, corner, t), glm::mix(corner, end, t), t); };
    const float sag = glm::distance(curveAt(0.5f), (start + end) / 2.f);

    const bool isTiny = detail.Pixels(glm::distance(start, end)) < kLeastCornerPixels;
    const bool hasLongEdge = detail.Pixels(std::max(glm::length(in), glm::length(out))) > kLongEdgePixels;
    // One point with a blended normal will do for a corner too small or flat to see, but not for a
    // crisp one beside a long edge.
    if ((isTiny || sag < detail.Tolerance()) && !(crisp && hasLongEdge)) {
        points.push_back({curveAt(0.5f), Outward(glm::normalize(in) + glm::normalize(out))});
        return;
    }
    // Splitting a curve into n chords divides its sag by n squared, hence the root: a sag of 9
    // tolerances takes 3 steps. A sharp crisp corner has no sag and takes 1 step, which gives two
    // points in one place, each with the normal of its own edge.
    const int steps = std::clamp(static_cast<int>(std::ceil(std::sqrt(sag / detail.Tolerance()))), 1, kMostCornerSteps);
    for (int step = 0; step <= steps; step++) {
        const float t = static_cast<float>(step) / steps;
        points.push_back({curveAt(t), Outward(glm::mix(glm::normalize(in), glm::normalize(out), t))});
    }
}

Vec2 Middle(const std::vector<ContourPoint>& polygon) {
    Vec2 sum(0);
    float length = 0;
    for (size_t i = 0; i < polygon.size(); i++) {
        const Vec2 a = polygon[i].position;
        const Vec2 b = polygon[(i + 1) % polygon.size()].position;
        // Weighting by edge length keeps a densely sampled curve from pulling the middle towards
        // itself.
        sum += (a + b) / 2.f * glm::distance(a, b);
        length += glm::distance(a, b);
    }
    return length > 0 ? sum / length : polygon.front().position;
}

bool IsSeenFrom(const std::vector<ContourPoint>& polygon, Vec2 point) {
    for (size_t i = 0; i < polygon.size(); i++) {
        // Seen from the point, each edge must run counterclockwise; a point on the line of an edge
        // fails too.
        if (Cross(polygon[i].position - point, polygon[(i + 1) % polygon.size()].position - point) <= 0) {
            return false;
        }
    }
    return true;
}

// Sends a ray inward from the point and returns the distance to the nearest edge it hits, or 0 if
// there is none. In a square of side 4, from the middle of one side, that is 4.
float WidthAt(const std::vector<ContourPoint>& polygon, size_t index) {
    const Vec2 from = polygon[index].position;
    const Vec2 inward = -polygon[index].normal;
    float nearest = 0;
    for (size_t i = 0; i < polygon.size(); i++) {
        const size_t next = (i + 1) % polygon.size();
        const Vec2 edge = polygon[next].position - polygon[i].position;
        const float slant = Cross(inward, edge);
        // The two edges that meet at the point would be hit at distance 0, and a parallel edge
        // would divide by zero.
        if (i == index || next == index || slant == 0) {
            continue;
        }
        const float distance = Cross(polygon[i].position - from, edge) / slant;
        const float alongEdge = Cross(polygon[i].position - from, inward) / slant;
        // The slack keeps a ray aimed at a shared corner from slipping between its two edges.
        const bool hits = distance > 0 && alongEdge >= -kSamePoint && alongEdge <= 1 + kSamePoint;
        if (hits && (nearest == 0 || distance < nearest)) {
            nearest = distance;
        }
    }
    return nearest;
}

// Cuts off one ear at a time, so n points give n - 2 triangles: 5 points make 9 indices. They
// refer to `polygon` and keep its direction; fewer than 3 points give none.
std::vector<uint32_t> Triangulate(const std::vector<ContourPoint>& polygon) {
    std::vector<uint32_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<uint32_t> triangles;
    while (left.size() >= 3) {
        const size_t ear = BestEar(polygon, left);
        const size_t count = left.size();
        triangles.insert(triangles.end(), {left[(ear + count - 1) % count], left[ear], left[(ear + 1) % count]});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

}  // namespace shapes
