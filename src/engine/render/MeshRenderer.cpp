/*
 * Turns the mesh data of the filter beside it into a drawable mesh, kept between frames, and
 * queues it when its world box is in view.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/reflect/Register.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

REGISTER(MeshFilter, Component);
REGISTER(MeshRenderer, Renderer);

const std::shared_ptr<const Mesh>& MeshRenderer::Uploaded() {
    const Ref<MeshFilter> filter = Get<MeshFilter>();
    const std::shared_ptr<const MeshData> data = filter ? filter->sharedMesh : nullptr;
    // Compared by pointer, so triangles changed in place under the same pointer are not picked up;
    // a new pointer is needed.
    if (data != shownData) {
        shownData = data;
        // The mesh gets its own copy, because it empties that once uploaded.
        shownMesh = data ? std::make_shared<const Mesh>(*data) : nullptr;
    }
    return shownMesh;
}

void MeshRenderer::Submit(DrawList& list) {
    const std::shared_ptr<const Mesh>& mesh = Uploaded();
    if (!mesh || mesh->IsEmpty()) {
        return;
    }
    const Bounds bounds = mesh->GetBounds().Transformed(Owner().WorldMatrix());
    if (!list.GetView().Sees(bounds)) {
        return;
    }
    Surface surface;
    ApplyMaterials(surface);
    ApplyLightmap(surface);
    list.Begin(sortingOrder, bounds.Center(), DrawList::Pass::Blended, RenderQueue());
    list.AddMesh(mesh, Owner().WorldMatrix(), surface);
}
