#include "engine/render/gl/GpuMesh.h"

#include <algorithm>
#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "engine/render/MeshData.h"

namespace {

constexpr float kOutlineSteps = 32;  // to a pixel

struct GpuVertex {
    Vec3 position;
    Vec3 normal;
    glm::u8vec4 color;
    glm::u8vec4 finish;
    Vec2 uv;
};

/// The vertex of a mesh that brings light-map coordinates of its own, as a merged one does. Other meshes take theirs
/// from where they lie across the view of play, in the shader.
struct GpuLightmappedVertex {
    GpuVertex vertex;
    Vec2 lightmapUv;
};

glm::u8vec4 Bytes(Vec4 values) {
    return glm::u8vec4(glm::clamp(values, 0.0f, 255.0f) + 0.5f);
}

GpuVertex FillVertex(const Vertex& vertex) {
    const Vec4 color(vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a);
    const Vec4 finish(0, vertex.gloss, vertex.unlit, 0);
    return {vertex.position, vertex.normal, Bytes(color * 255.0f), Bytes(finish * 255.0f), vertex.uv};
}

/// A thin line is a dark shade of its surface; a thick one is nearly ink.
GpuVertex OutlineVertex(const Vertex& vertex) {
    const Vec3 ink(0.15f, 0.08f, 0.26f);
    const Vec3 surface(vertex.color.r, vertex.color.g, vertex.color.b);
    const Vec3 color = glm::mix(surface * surface * 0.42f, ink, std::min(vertex.outline * 0.27f, 0.7f));
    const Vec4 finish(vertex.outline * kOutlineSteps, 0, 255, 0);
    return {vertex.position, vertex.normal, Bytes(Vec4(color, 1) * 255.0f), Bytes(finish), vertex.uv};
}

/// The layout of the vertices: only a mesh that brings its own light-map coordinates spends room on them.
VertexArray ArrayFor(bool hasLightmapUvs) {
    using Attribute = VertexArray::Attribute;
    const VertexArray::Field position{Attribute::Position, 3, GL_FLOAT, offsetof(GpuVertex, position)};
    const VertexArray::Field normal{Attribute::Normal, 3, GL_FLOAT, offsetof(GpuVertex, normal)};
    const VertexArray::Field color{Attribute::Color, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color)};
    const VertexArray::Field finish{Attribute::Finish, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, finish)};
    const VertexArray::Field uv{Attribute::Uv, 2, GL_FLOAT, offsetof(GpuVertex, uv)};
    if (!hasLightmapUvs) {
        return {sizeof(GpuVertex), {position, normal, color, finish, uv}};
    }
    static_assert(offsetof(GpuLightmappedVertex, vertex) == 0);
    const VertexArray::Field lightmapUv{Attribute::LightmapUv, 2, GL_FLOAT, offsetof(GpuLightmappedVertex, lightmapUv)};
    return {sizeof(GpuLightmappedVertex), {position, normal, color, finish, uv, lightmapUv}};
}

}  // namespace

GpuMesh::GpuMesh(const MeshData& data)
    : array(ArrayFor(!data.lightmapUvs.empty())), hasLightmapUvs(!data.lightmapUvs.empty()) {
    std::vector<GpuVertex> vertices(data.vertices.size());
    std::vector<uint32_t> twins(data.vertices.size());  // of each vertex in the outline; 0 for none
    for (size_t i = 0; i < data.vertices.size(); i++) {
        const Vertex& vertex = data.vertices[i];
        vertices[i] = FillVertex(vertex);
        glossy = glossy || (vertex.gloss > 0 && vertex.unlit < 1);
        if (vertex.outline > 0) {
            twins[i] = static_cast<uint32_t>(vertices.size());
            vertices.push_back(OutlineVertex(vertex));
        }
    }

    std::vector<uint32_t> glass;
    std::vector<uint32_t> solid;
    std::vector<uint32_t> outline;
    for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        const uint32_t a = data.indices[i];
        const uint32_t b = data.indices[i + 1];
        const uint32_t c = data.indices[i + 2];
        if (data.vertices[a].IsGlass() || data.vertices[b].IsGlass() || data.vertices[c].IsGlass()) {
            glass.insert(glass.end(), {a, b, c});
            continue;
        }
        solid.insert(solid.end(), {a, b, c});
        if (twins[a] != 0 && twins[b] != 0 && twins[c] != 0) {
            outline.insert(outline.end(), {twins[a], twins[c], twins[b]});
        }
    }
    glassCount = static_cast<uint32_t>(glass.size());
    solidCount = static_cast<uint32_t>(solid.size());
    outlineCount = static_cast<uint32_t>(outline.size());

    std::vector<uint32_t> indices = std::move(glass);
    indices.insert(indices.end(), solid.begin(), solid.end());
    indices.insert(indices.end(), outline.begin(), outline.end());
    if (!hasLightmapUvs) {
        array.Fill(std::as_bytes(std::span(vertices)), indices, GL_STATIC_DRAW);
        return;
    }
    // An outline takes the light-map coordinates of the vertex that it doubles.
    std::vector<GpuLightmappedVertex> lightmapped(vertices.size());
    for (size_t i = 0; i < data.vertices.size(); i++) {
        const Vec2 lightmapUv = i < data.lightmapUvs.size() ? data.lightmapUvs[i] : Vec2(0);
        lightmapped[i] = {vertices[i], lightmapUv};
        if (twins[i] != 0) {
            lightmapped[twins[i]] = {vertices[twins[i]], lightmapUv};
        }
    }
    array.Fill(std::as_bytes(std::span(lightmapped)), indices, GL_STATIC_DRAW);
}
