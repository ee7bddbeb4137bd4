#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// A corner of a model's surface, with all that the toon light needs to know about it.
struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};  // unit length
    Color color{1, 1, 1, 1};
    float outline = 0;  // pixels, on a picture 720 high: 3 for actors, 1.5 for details, 1.1 for props
    float gloss = 0;    // 0.5 for actors, 0 for scenery
    float unlit = 0;    // 1 shows the colour as it is
    Vec2 uv{0};         // (0, 0) is the top left of a texture

    bool IsGlass() const { return color.a < 0.99f; }
};

/// Triangles in memory. For each of them, cross(b - a, c - a) points out of the surface.
struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Vec2> lightmapUvs;  // none, or one for each vertex: where it lies in its renderer's light map

    /// Adds a placed copy of another mesh. A mirroring placement keeps the outside out.
    void Append(const MeshData& other, const Mat4& placement);

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};
