#pragma once

#include <memory>

#include "engine/render/MeshData.h"

class GpuMesh;

/// Finished triangles that models share. They reach the graphics chip when first drawn.
class Mesh {
public:
    explicit Mesh(MeshData data);
    ~Mesh();

    const MeshData& Data() const { return data; }

    /// The middle, and half the size, of the box round the vertices.
    Vec3 Center() const { return center; }
    Vec3 Extents() const { return extents; }

    /// For the renderer.
    const GpuMesh& Uploaded() const;

private:
    MeshData data;
    Vec3 center{0};
    Vec3 extents{0};
    mutable std::unique_ptr<GpuMesh> uploaded;
};
