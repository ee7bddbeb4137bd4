#pragma once

#include "engine/render/gl/VertexArray.h"

struct MeshData;

/// A mesh as the graphics chip holds it. Its outline is an inside-out copy of the outlined triangles, which the vertex
/// shader pushes outwards, so that a model and its outline are one draw call.
class GpuMesh {
public:
    struct Range {
        uint32_t first = 0;
        uint32_t count = 0;
    };

    explicit GpuMesh(const MeshData& data);

    // The indices lie in the order glass, solid, outline.
    Range Glass() const { return {0, glassCount}; }
    Range SolidAndOutline() const { return {glassCount, solidCount + outlineCount}; }
    Range GlassAndSolid() const { return {0, glassCount + solidCount}; }

    bool IsGlossy() const { return glossy; }

    /// Whether its vertices bring their own light-map coordinates.
    bool HasLightmapUvs() const { return hasLightmapUvs; }
    const VertexArray& Array() const { return array; }

private:
    VertexArray array;
    uint32_t glassCount = 0;
    uint32_t solidCount = 0;
    uint32_t outlineCount = 0;
    bool glossy = false;
    bool hasLightmapUvs = false;
};
