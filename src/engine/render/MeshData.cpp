/*
 * Joins placed meshes into one, keeping normals, light map places and triangle winding valid in
 * the result.
 */
#include "engine/render/MeshData.h"

#include "engine/render/Placement.h"

namespace {

// A flattening placement can turn a normal into zero, which has no direction to divide out.
Vec3 DirectionOrUp(Vec3 vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : Vec3(0, 1, 0);
}

}  // namespace

void MeshData::Append(const MeshData& other, const Mat4& placement) {
    const auto first = static_cast<uint32_t>(vertices.size());
    const glm::mat3 normalMatrix = NormalMatrix(placement);
    for (Vertex vertex : other.vertices) {
        vertex.position = Vec3(placement * Vec4(vertex.position, 1));
        vertex.normal = DirectionOrUp(normalMatrix * vertex.normal);
        vertices.push_back(vertex);
    }
    if (!lightmapUvs.empty() || !other.lightmapUvs.empty()) {
        // Earlier vertices without a light map place get (0, 0), so that the list matches the
        // vertices one for one.
        lightmapUvs.resize(first);
        for (size_t i = 0; i < other.vertices.size(); i++) {
            lightmapUvs.push_back(i < other.lightmapUvs.size() ? other.lightmapUvs[i] : Vec2(0));
        }
    }
    // Mirrored, corners 0, 1, 2 are stored as 0, 2, 1: second is 2, and 3 - 2 picks 1.
    const size_t second = IsMirrored(placement) ? 2 : 1;
    for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
        indices.push_back(first + other.indices[i]);
        indices.push_back(first + other.indices[i + second]);
        indices.push_back(first + other.indices[i + 3 - second]);
    }
}
