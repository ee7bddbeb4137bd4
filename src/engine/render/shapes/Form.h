#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace shapes {

/// How large a piece is on screen, which decides how finely its curves are cut.
struct Detail {
    float pixelsPerUnit = 1;

    float Pixels(float length) const { return length * pixelsPerUnit; }

    /// How far a straight edge may stray from the curve that it stands for.
    float Tolerance() const;

    /// The number of straight edges for an arc.
    int Segments(float radius, float degrees, int least) const;
};

/// A point of a surface. Most take their colour from the piece's gradient, by where they lie in its bounds.
struct SheetPoint {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    std::optional<float> along;  // its own place in the gradient, 0 to 1
    std::optional<Color> color;
};

/// The triangles of one piece in its own space. Their winding is free: it is settled later, from the normals.
struct Sheet {
    std::vector<SheetPoint> points;
    std::vector<uint32_t> triangles;

    uint32_t Add(const SheetPoint& point);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);

    /// Adds `rings` closed rings of `around` points each, joined into a sleeve, and returns the first point's index.
    uint32_t AddSleeve(int around, int rings, const std::function<SheetPoint(int step, int ring)>& pointAt);
};

/// The geometry of a piece, which can be cut into triangles at any detail.
class Form {
public:
    virtual ~Form() = default;
    virtual Bounds Measure() const = 0;
    virtual Sheet Build(Detail detail) const = 0;
};

Bounds Around(const Vec3& centre, const Vec3& reach);
float LargestOf(const Vec3& sizes);
float MiddleOf(const Vec3& sizes);

/// The unit vector at an azimuth (0 is +z, 90 is +x) and an elevation, in degrees.
Vec3 Direction(float azimuth, float elevation);

/// A turn about the origin by degrees about x, y and z, in the order that objects use.
Mat4 Turned(const Vec3& degrees);
Mat4 Moved(const Vec3& offset);
Mat4 Scaled(const Vec3& factors);

/// Reads a list of evenly spaced stops at 0 to 1, blending between neighbours.
template <class T>
T Blend(const std::vector<T>& stops, float along) {
    const float place = Clamp01(along) * static_cast<float>(stops.size() - 1);
    const size_t index = static_cast<size_t>(place);
    if (index + 1 >= stops.size()) {
        return stops.back();
    }
    return Lerp(stops[index], stops[index + 1], place - static_cast<float>(index));
}

}  // namespace shapes
