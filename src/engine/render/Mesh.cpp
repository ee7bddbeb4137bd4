/*
 * Checks and measures the triangles once, at construction, so that the bounds, glass and outline
 * answers still hold after the first upload has emptied the arrays.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/gl/GpuMesh.h"

Mesh::Mesh(MeshData source) : data(std::move(source)), isEmpty(data.indices.empty()) {
    if (std::ranges::any_of(data.indices, [&](uint32_t index) { return index >= data.vertices.size(); })) {
        throw std::out_of_range("a triangle names a vertex that its mesh does not have");
    }
    for (const Vertex& vertex : data.vertices) {
        bounds.Include(vertex.position);
        hasGlass = hasGlass || vertex.IsGlass();
        widestOutline = std::max(widestOutline, vertex.outline);
    }
}

Mesh::~Mesh() = default;

const GpuMesh& Mesh::Uploaded() const {
    if (!uploaded) {
        uploaded = std::make_unique<GpuMesh>(data);
        // Comes after the upload, so that a failed one leaves the triangles for another try.
        data = MeshData();
    }
    return *uploaded;
}
