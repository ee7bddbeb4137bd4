/*
 * Places the given points in the world, measures the way along them and hands them to SubmitRibbon
 * as one band.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/reflect/Register.h"

REGISTER(LineRenderer, Ribbon, FIELDS(points, worldSpace));

void LineRenderer::Submit(DrawList& list) {
    std::vector<Point> placed;
    float length = 0;
    for (const Vec3& point : points) {
        const Vec3 position = worldSpace ? point : Owner().TransformPoint(point);
        length += placed.empty() ? 0 : Distance(placed.back().position, position);
        placed.push_back({position, length});
    }
    // Distances become shares of the whole: stretches of 1 and 3 give 0, 0.25 and 1.
    for (Point& point : placed) {
        point.along = InverseLerp(0, length, point.along);
    }
    SubmitRibbon(list, placed);
}
