/*
 * Bakes the renderers below an object into one mesh in that object's own space. Combine guards the
 * merge with isCombined; CombineWithLightMap collects vertices, indices and both sets of
 * coordinates in the c_ members, destroys the children it has taken, hands the result to the
 * object's MeshFilter and then removes the component. GetChildMaterial has to be called while the
 * children are still there.
 */
#include "world/records/CombineMeshes.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Register.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"

REGISTER(CombineMeshes, Component, FIELDS(isCombined), CALLS(Combine, CombineWithLightMap, GetChildMaterial));

namespace {

/// The mesh that a renderer shows: a model's at the detail of play, a mesh renderer's own.
std::shared_ptr<const MeshData> SharedMeshOf(const Renderer& renderer) {
    if (const auto* model = dynamic_cast<const Model*>(&renderer)) {
        return std::make_shared<const MeshData>(model->ReadMesh());
    }
    const Ref<MeshFilter> filter = renderer.Get<MeshFilter>();
    return filter ? filter->sharedMesh : nullptr;
}

/// Each vertex's normal becomes the mean of the faces around it, weighted by their areas.
void RecalculateNormals(MeshData& mesh) {
    std::vector<Vec3> sums(mesh.vertices.size(), Vec3(0));
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const uint32_t a = mesh.indices[i];
        const uint32_t b = mesh.indices[i + 1];
        const uint32_t c = mesh.indices[i + 2];
        // The cross product is twice as long as the triangle's area, so adding it unnormalised
        // gives the weighting: legs of 2 and 1 at a right angle add a vector of length 2.
        const Vec3 face = glm::cross(mesh.vertices[b].position - mesh.vertices[a].position,
                                     mesh.vertices[c].position - mesh.vertices[a].position);
        for (const uint32_t corner : {a, b, c}) {
            sums[corner] += face;
        }
    }
    for (size_t i = 0; i < mesh.vertices.size(); i++) {
        const float length = glm::length(sums[i]);
        // A vertex in no triangle, or one whose faces cancel out, would divide by 0 and gets an
        // upward normal instead.
        mesh.vertices[i].normal = length > 0 ? sums[i] / length : Vec3(0, 1, 0);
    }
}

}  // namespace

void CombineMeshes::OnEnable() {
    if (Has<BoxCollider>()) {
        if (const Ref<MeshRenderer> renderer = Get<MeshRenderer>()) {
            renderer->SetEnabled(false);
        }
    }
}

void CombineMeshes::Combine() {
    if (IsEnabled() && !isCombined) {
        isCombined = true;
        CombineWithLightMap();
    }
}

void CombineMeshes::GetChildMaterial() {
    const List<Ref<Renderer>> renderers = Owner().GetAllInChildren<Renderer>();
    const Ref<MeshRenderer> own = Get<MeshRenderer>();
    if (renderers.Count() < 2 || !own) {
        return;
    }
    // Entry 0 is taken to be the group's own renderer, so entry 1 is the first child. Without a
    // material there, the present ones stay.
    if (const Material material = renderers[1]->SharedMaterial()) {
        own->materials = {material};
    }
    Log::Info("添加完毕");
}

void CombineMeshes::CombineWithLightMap() {
    // Child to world, then world to group: with the group at x = 10 and a child at x = 12, the
    // child's origin lands at x = 2.
    const Mat4 toGroup = glm::inverse(Owner().WorldMatrix());
    c_verts.clear();
    c_triangles.clear();
    c_uvs.clear();
    c_uv2s.clear();
    int lightmapIndex = -1;
    for (const Ref<Renderer>& renderer : Owner().GetAllInChildren<Renderer>()) {
        Object& child = renderer->Owner();
        if (&child == &Owner()) {
            continue;
        }
        const std::shared_ptr<const MeshData> mesh = SharedMeshOf(*renderer);
        // Skipped before Destroy is reached, so a child without a mesh survives the merge.
        if (!mesh) {
            continue;
        }
        if (renderer->lightmapIndex != -1) {
            // The merged renderer has room for a single page, so the last valid index wins and the
            // copies have to share it.
            lightmapIndex = renderer->lightmapIndex;
        }
        // Copies of one template share their counts, but a copy that does not still takes its own room.
        const auto first = static_cast<uint32_t>(c_verts.size());
        MeshData placed;
        placed.Append(*mesh, toGroup * child.WorldMatrix());
        const Vec4 place = renderer->lightmapScaleOffset;
        for (size_t j = 0; j < placed.vertices.size(); j++) {
            c_verts.push_back(placed.vertices[j]);
            c_uvs.push_back(placed.vertices[j].uv);
            const bool hasLightmapUv = j < mesh->lightmapUvs.size();
            const Vec2 lightmapUv = hasLightmapUv ? mesh->lightmapUvs[j] : Vec2(0);
            // Scale, then offset: 0.5 with scale 0.25 and offset 0.5 becomes 0.625. Vertices
            // without coordinates get 0, which keeps the list as long as c_verts.
            c_uv2s.push_back(hasLightmapUv ? lightmapUv * Vec2(place.x, place.y) + Vec2(place.z, place.w) : Vec2(0));
        }
        for (const uint32_t index : placed.indices) {
            // Indices count from the copy's own first vertex; with 4 vertices already collected,
            // index 2 becomes 6.
            c_triangles.push_back(index + first);
        }
        child.Destroy();
    }

    auto combined = std::make_shared<MeshData>();
    combined->vertices = std::move(c_verts);
    combined->indices = std::move(c_triangles);
    for (size_t i = 0; i < combined->vertices.size(); i++) {
        combined->vertices[i].uv = c_uvs[i];
    }
    combined->lightmapUvs = std::move(c_uv2s);
    // Needs the vertices and indices in place. It replaces the normals that the copies brought
    // along.
    RecalculateNormals(*combined);
    Owner().GetOrAdd<MeshFilter>()->sharedMesh = std::move(combined);
    Owner().GetOrAdd<MeshRenderer>()->lightmapIndex = lightmapIndex;

    c_verts = {};
    c_triangles = {};
    c_uvs = {};
    c_uv2s = {};
    DestroyComponent();
}
