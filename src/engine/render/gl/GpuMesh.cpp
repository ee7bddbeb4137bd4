/*
 * Packs a MeshData into one vertex array with one index list. Vertices with an outline get a twin
 * behind all the ordinary vertices, and the triangles are sorted into glass, solid and outline.
 * The three groups lie in the list in that order, so their counts alone tell where each begins,
 * and whoever draws them relies on it.
 */
#include "engine/render/gl/GpuMesh.h"

#include <algorithm>
#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "engine/render/MeshData.h"

namespace {

// The width travels in one byte, so it has steps of 1/32 pixel and ends at 255 / 32, just under 8
// pixels.
constexpr float kOutlineSteps = 32;  // to a pixel

// The attribute list in the constructor describes this layout, so types and component counts must
// change in both places together.
struct GpuVertex {
    Vec3 position;
    Vec3 normal;
    glm::u8vec4 color;
    glm::u8vec4 finish;
    Vec2 uv;
    Vec2 lightmapUv;
};

// The conversion to bytes cuts off fractions, so 0.5 is added to round: 127.5 becomes 128, while
// 255.5 still becomes 255.
glm::u8vec4 Bytes(Vec4 values) {
    return glm::u8vec4(glm::clamp(values, 0.0f, 255.0f) + 0.5f);
}

GpuVertex FillVertex(const Vertex& vertex, Vec2 lightmapUv) {
    const Vec4 color(vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a);
    const Vec4 finish(0, vertex.gloss, vertex.unlit, 0);
    return {vertex.position, vertex.normal, Bytes(color * 255.0f), Bytes(finish * 255.0f), vertex.uv, lightmapUv};
}

/// A thin line is a dark shade of its surface; a thick one is nearly ink.
GpuVertex OutlineVertex(const Vertex& vertex, Vec2 lightmapUv) {
    const Vec3 ink(0.15f, 0.08f, 0.26f);
    const Vec3 surface(vertex.color.r, vertex.color.g, vertex.color.b);
    // An outline of 1 is 27% ink; from about 2.6 on, the share stays at 70%.
    const Vec3 color = glm::mix(surface * surface * 0.42f, ink, std::min(vertex.outline * 0.27f, 0.7f));
    // These values are already in byte units, unlike those in FillVertex, so they are not
    // multiplied by 255.
    const Vec4 finish(vertex.outline * kOutlineSteps, 0, 255, 0);
    return {vertex.position, vertex.normal, Bytes(Vec4(color, 1) * 255.0f), Bytes(finish), vertex.uv, lightmapUv};
}

}  // namespace

GpuMesh::GpuMesh(const MeshData& data)
    : array(sizeof(GpuVertex), {{VertexArray::Attribute::Position, 3, GL_FLOAT, offsetof(GpuVertex, position)},
                                {VertexArray::Attribute::Normal, 3, GL_FLOAT, offsetof(GpuVertex, normal)},
                                {VertexArray::Attribute::Color, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color)},
                                {VertexArray::Attribute::Finish, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, finish)},
                                {VertexArray::Attribute::Uv, 2, GL_FLOAT, offsetof(GpuVertex, uv)},
                                {VertexArray::Attribute::LightmapUv, 2, GL_FLOAT, offsetof(GpuVertex, lightmapUv)}}) {
    std::vector<GpuVertex> vertices(data.vertices.size());
    std::vector<uint32_t> twins(data.vertices.size());  // of each vertex in the outline; 0 for none
    for (size_t i = 0; i < data.vertices.size(); i++) {
        const Vertex& vertex = data.vertices[i];
        const Vec2 lightmapUv = i < data.lightmapUvs.size() ? data.lightmapUvs[i] : Vec2(0);
        vertices[i] = FillVertex(vertex, lightmapUv);
        glossy = glossy || (vertex.gloss > 0 && vertex.unlit < 1);
        if (vertex.outline > 0) {
            // Twins come after all ordinary vertices, so no twin has index 0 and 0 is free to mean
            // none.
            twins[i] = static_cast<uint32_t>(vertices.size());
            vertices.push_back(OutlineVertex(vertex, lightmapUv));
        }
    }

    std::vector<uint32_t> glass;
    std::vector<uint32_t> solid;
    std::vector<uint32_t> outline;
    for (size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        const uint32_t a = data.indices[i];
        const uint32_t b = data.indices[i + 1];
        const uint32_t c = data.indices[i + 2];
        // One glass corner makes the whole triangle glass, and glass gets no outline.
        if (data.vertices[a].IsGlass() || data.vertices[b].IsGlass() || data.vertices[c].IsGlass()) {
            glass.insert(glass.end(), {a, b, c});
            continue;
        }
        solid.insert(solid.end(), {a, b, c});
        if (twins[a] != 0 && twins[b] != 0 && twins[c] != 0) {
            // Swapping two corners turns the outline's triangle to face the opposite way from its
            // solid one.
            outline.insert(outline.end(), {twins[a], twins[c], twins[b]});
        }
    }
    glassCount = static_cast<uint32_t>(glass.size());
    solidCount = static_cast<uint32_t>(solid.size());
    outlineCount = static_cast<uint32_t>(outline.size());

    std::vector<uint32_t> indices = std::move(glass);
    indices.insert(indices.end(), solid.begin(), solid.end());
    indices.insert(indices.end(), outline.begin(), outline.end());
    array.Fill(std::as_bytes(std::span(vertices)), indices, GL_STATIC_DRAW);
}
