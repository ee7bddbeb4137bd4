#pragma once

#include <memory>
#include <vector>

#include "engine/render/shapes/Contour.h"
#include "engine/render/shapes/Form.h"

namespace shapes {

using FormPtr = std::shared_ptr<const Form>;

/// An ellipsoid, or the slice of it between two elevations. Only a `closed` slice has lids on its cuts.
FormPtr MakeBall(Vec3 radii, Vec2 slice = {-90, 90}, bool closed = false);

FormPtr MakeBox(Vec3 size, float round);

/// A profile of (radius, height) points spun about y.
FormPtr MakeLathe(Contour profile);

/// A ring about y.
FormPtr MakeTorus(float radius, float thickness);

/// A round-ended tube on a smooth curve through the points. Its radii are evenly spaced stops from end to end.
FormPtr MakeTube(std::vector<Vec3> path, std::vector<float> radii);

/// An outline in x and y, blown up like a cushion to `depth` along z.
FormPtr MakePillow(Contour outline, float depth);

/// An outline in x and y, `depth` thick along z, with flat faces and a rounded edge.
FormPtr MakeSlab(Contour outline, float depth, float bevel);

/// An outline in x and y with no thickness, seen from +z only.
FormPtr MakeFlat(Contour outline);

/// An outline in degrees, painted on an ellipsoid round the place (azimuth, elevation). Higher layers cover lower ones.
FormPtr MakePatch(Vec3 skinRadii, Vec2 place, Contour outline, float layer);

/// One line of a ground strip, running along z.
struct GroundLine {
    Vec2 position{0};  // x and y
    Color color;
    float ripple = 0;  // how far it wanders sideways, in small scallops
    float roll = 0;    // how far it rises and falls, in long swells
};

/// A strip through the lines from z = 0 to `length`. Both ends match, so that copies tile.
FormPtr MakeGround(std::vector<GroundLine> lines, float length);

}  // namespace shapes
