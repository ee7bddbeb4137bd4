#pragma once

#include <memory>

#include "engine/render/MeshData.h"

class GpuMesh;

/// Finished triangles that models share. They reach the graphics chip when first drawn, and from then on only the
/// chip's copy is kept.
class Mesh {
public:
    /// Throws when an index names no vertex.
    explicit Mesh(MeshData data);
    ~Mesh();

    bool IsEmpty() const { return isEmpty; }
    const Bounds& GetBounds() const { return bounds; }

    /// Whether some of its vertex colours are see-through.
    bool HasGlass() const { return hasGlass; }

    /// The thickest outline of its vertices, in pixels on a picture 720 high.
    float WidestOutline() const { return widestOutline; }

    /// For the renderer.
    const GpuMesh& Uploaded() const;

private:
    mutable MeshData data;  // until uploaded
    Bounds bounds;
    bool isEmpty = true;
    bool hasGlass = false;
    float widestOutline = 0;
    mutable std::unique_ptr<GpuMesh> uploaded;
};
