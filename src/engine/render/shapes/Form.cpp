#include "engine/render/shapes/Form.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace shapes {

namespace {
// A little over a pixel does not show under an outline, and costs two thirds of the triangles that a sub-pixel fit
// would: the busiest fight fits in what software GL draws at 45 frames a second.
constexpr float kTolerancePixels = 1.2f;
constexpr float kMostSegmentsInCircle = 64;
// The least number of edges that a shape asks for keeps a large round from looking cornered. A round under eight
// pixels across is only a blot: four edges stray from it by less than the tolerance, so it needs no more.
constexpr float kTinyPixels = 8;
constexpr float kLeastInTinyCircle = 4;

int LeastWhenTiny(float degrees, int least) {
    return std::min(least, std::max(1, static_cast<int>(std::ceil(kLeastInTinyCircle * std::abs(degrees) / 360))));
}
}  // namespace

float Detail::Tolerance() const {
    return kTolerancePixels / pixelsPerUnit;
}

int Detail::Segments(float radius, float degrees, int least) const {
    // A chord over the angle a sags by about radius * a^2 / 8.
    const float inCircle = std::min(kPi * std::sqrt(radius / (2 * Tolerance())), kMostSegmentsInCircle);
    if (Pixels(2 * radius) < kTinyPixels) {
        least = LeastWhenTiny(degrees, least);
    }
    return std::max(least, static_cast<int>(std::lround(inCircle * std::abs(degrees) / 360)));
}

uint32_t Sheet::Add(const SheetPoint& point) {
    points.push_back(point);
    return static_cast<uint32_t>(points.size() - 1);
}

void Sheet::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    triangles.insert(triangles.end(), {a, b, c});
}

uint32_t Sheet::AddSleeve(int around, int rings, const std::function<SheetPoint(int, int)>& pointAt) {
    const auto first = static_cast<uint32_t>(points.size());
    const auto index = [&](int step, int ring) { return first + ring * around + step % around; };
    for (int ring = 0; ring < rings; ring++) {
        for (int step = 0; step < around; step++) {
            Add(pointAt(step, ring));
            if (ring > 0) {
                AddTriangle(index(step, ring - 1), index(step + 1, ring - 1), index(step + 1, ring));
                AddTriangle(index(step, ring - 1), index(step + 1, ring), index(step, ring));
            }
        }
    }
    return first;
}

Bounds Around(const Vec3& centre, const Vec3& reach) {
    return {centre - reach, centre + reach};
}

float LargestOf(const Vec3& sizes) {
    return std::max({sizes.x, sizes.y, sizes.z});
}

float MiddleOf(const Vec3& sizes) {
    return std::clamp(sizes.x, std::min(sizes.y, sizes.z), std::max(sizes.y, sizes.z));
}

Vec3 Direction(float azimuth, float elevation) {
    const float round = Radians(azimuth);
    const float up = Radians(elevation);
    return {std::sin(round) * std::cos(up), std::sin(up), std::cos(round) * std::cos(up)};
}

Mat4 Turned(const Vec3& degrees) {
    return glm::mat4_cast(Euler(degrees));
}

Mat4 Moved(const Vec3& offset) {
    return glm::translate(Mat4(1), offset);
}

Mat4 Scaled(const Vec3& factors) {
    return glm::scale(Mat4(1), factors);
}

}  // namespace shapes
