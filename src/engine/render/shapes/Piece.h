#pragma once

#include <vector>

#include "engine/render/shapes/Solids.h"

struct MeshData;

namespace shapes {

/// Evenly spaced colours, from the bottom up.
using Gradient = std::vector<Color>;

/// How a piece looks. A group hands its style down to its members.
struct Style {
    Gradient color{kWhite};
    Vec3 fade{0, 1, 0};  // the axis along which the gradient runs
    float outline = 3;
    float gloss = 0.5f;
    float unlit = 0;
    float detail = 1;
    float hideBelow = 2.5f;  // pixels

    /// The same, as paint: in that colour, with neither outline nor shine.
    Style Painted(Gradient paint, float paintUnlit) const;
};

/// One form in its place and style.
struct Piece {
    FormPtr form;
    Style style;
    Mat4 placement{1};

    void AddTo(MeshData& mesh, float pixelsPerUnit) const;
};

using Pieces = std::vector<Piece>;

/// Adds copies of pieces, moved by `placement`.
void AddPlaced(Pieces& to, const Pieces& pieces, const Mat4& placement);

}  // namespace shapes
