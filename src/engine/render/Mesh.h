#pragma once

#include <memory>

#include "engine/render/MeshData.h"

class GpuMesh;

/// Finished triangles that models share. They reach the graphics chip when first drawn.
class Mesh {
public:
    /// Throws when an index names no vertex.
    explicit Mesh(MeshData data);
    ~Mesh();

    const MeshData& Data() const { return data; }
    const Bounds& GetBounds() const { return bounds; }

    /// Whether some of its vertex colours are see-through.
    bool HasGlass() const { return hasGlass; }

    /// For the renderer.
    const GpuMesh& Uploaded() const;

private:
    MeshData data;
    Bounds bounds;
    bool hasGlass = false;
    mutable std::unique_ptr<GpuMesh> uploaded;
};
