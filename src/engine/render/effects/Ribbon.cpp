/*
 * Turns a row of world points into a band of triangles that faces the camera. Each point gives two
 * corners, set apart across both the line of sight and the way, and each step between points gives
 * two triangles.
 */
#include "engine/render/effects/Ribbon.h"

#include "engine/reflect/Register.h"
#include "engine/render/effects/Card.h"

REGISTER(Ribbon, Renderer, FIELDS(sprite, startWidth, endWidth, startColor, endColor));

void Ribbon::SubmitRibbon(DrawList& list, std::span<const Point> points) const {
    const View& view = list.GetView();
    const float widest = std::max(startWidth, endWidth);
    Bounds bounds;
    for (const Point& point : points) {
        bounds.Include(point.position);
    }
    // One point makes no band, and an empty row must not reach `points.size() - 1` below.
    if (points.size() < 2 || !view.Sees(bounds.Center(), Length(bounds.Size()) / 2 + widest)) {
        return;
    }

    const Surface surface = TintedSurface(*this, kWhite);
    const AtlasRegion region = sprite ? sprite.Region(widest * PixelsPerUnitAt(view, bounds.Center()) / sprite.Size().y)
                                      : AtlasRegion{surface.texture, {0, 1}, {1, 0}};
    std::vector<FlatVertex> corners;
    std::vector<uint32_t> triangles;
    for (size_t i = 0; i < points.size(); i++) {
        const auto [position, along] = points[i];
        // Taken between the neighbours on both sides, so that bends are shared evenly; the first
        // and last points use themselves for the missing neighbour.
        const Vec3 tangent = points[i > 0 ? i - 1 : 0].position - points[std::min(i + 1, points.size() - 1)].position;
        const Vec3 side = Normalized(Cross(view.forward, tangent)) * Lerp(startWidth, endWidth, along) / 2.0f;
        const Color color = Lerp(startColor, endColor, along) * surface.color;
        corners.push_back({position - side, region.Uv({1 - along, 0}), color});
        corners.push_back({position + side, region.Uv({1 - along, 1}), color});
        // Joins this pair of corners to the pair before: the second point adds 0, 1, 2 and 1, 3,
        // 2.
        if (const uint32_t last = corners.size() - 1; i > 0) {
            triangles.insert(triangles.end(), {last - 3, last - 2, last - 1, last - 2, last, last - 1});
        }
    }
    list.AddTriangles({region.texture, surface.blend}, corners, triangles);
}
