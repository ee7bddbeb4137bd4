#pragma once

#include <vector>

#include "engine/render/MeshData.h"
#include "engine/scene/Component.h"

/// Merges the copies of one decoration template below its object into the one mesh of its own mesh renderer, keeping
/// the baked light of each: every copy's light-map coordinates are moved to its place on the shared page.
class CombineMeshes : public Component {
public:
    bool isCombined = false;

    /// Merges once, while the component is enabled.
    void Combine();

    /// The merge itself. The copies go, and so does the combiner.
    void CombineWithLightMap();

    /// Gives the group's renderer the material of its first copy.
    void GetChildMaterial();

private:
    void OnEnable() override;

    // Only while merging.
    std::vector<Vertex> c_verts;  // in the group's space, with their colours
    std::vector<uint32_t> c_triangles;
    std::vector<Vec2> c_uvs;
    std::vector<Vec2> c_uv2s;  // on the page
};
