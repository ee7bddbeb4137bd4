#pragma once

#include <vector>

#include "engine/render/shapes/Form.h"

namespace shapes {

/// A point on a contour, with the direction that leads out of the area on its left.
struct ContourPoint {
    Vec2 position{0};
    Vec2 normal{0};
};

/// A line in a plane with rounded corners: the outline of an extrusion or a patch, or the profile of a lathe.
class Contour {
public:
    /// A corner whose curve starts `round` before it, and at most half-way along each edge.
    struct Corner {
        Vec2 position{0};
        float round = 0;
    };

    /// A rounding that takes all it can get, which makes the line one smooth curve.
    static constexpr float kSmooth = 1e9f;

    /// The corners may run either way round. An open line is taken to close against x = 0.
    Contour(std::vector<Corner> corners, bool closed);

    static Contour Oval(Vec2 radii, Vec2 centre = Vec2(0));
    static Contour Star(int tips, float radius, float innerRadius, float round);

    Bounds Measure() const;

    /// The line as points. With `crisp`, long edges keep their own normals even at corners too small to see.
    std::vector<ContourPoint> Sample(Detail detail, bool crisp) const;

private:
    std::vector<ContourPoint> SampleOval(Detail detail) const;
    void SampleCorner(size_t index, Detail detail, bool crisp, std::vector<ContourPoint>& points) const;

    std::vector<Corner> corners;
    bool closed = true;
    bool isOval = false;  // the oval that touches the four corners' box
};

Vec2 Middle(const std::vector<ContourPoint>& polygon);

/// Whether every edge of an anticlockwise polygon can be seen from the point.
bool IsSeenFrom(const std::vector<ContourPoint>& polygon, Vec2 point);

/// How far it is from one of a polygon's points straight across to the other side.
float WidthAt(const std::vector<ContourPoint>& polygon, size_t index);

/// Cuts an anticlockwise polygon, which may be hollowed, into triples of its indices.
std::vector<uint32_t> Triangulate(const std::vector<ContourPoint>& polygon);

}  // namespace shapes
