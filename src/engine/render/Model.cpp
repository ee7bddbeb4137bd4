/*
 * Picks a level of detail for its shapes from their size on screen, and keeps the last mesh and
 * world box until what they came from changes. Submit tests the box against the view, then queues
 * the mesh from MeshFor with the surface from GetSurface. MeshFor holds on to the level it last
 * showed, while TrianglesFor shares the same level calculation but remembers nothing.
 */
#include "engine/render/Model.h"

#include "engine/reflect/Register.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Placement.h"
#include "engine/render/ShapeMeshes.h"

REGISTER(Model, Renderer, FIELDS(shapes));

namespace {

constexpr float kPlayPixelsPerUnit = 11;

/// How far past the middle between two levels a model must go before it changes, so that it does not flicker.
constexpr float kLevelSlack = 0.8f;

}  // namespace

MeshData Model::ReadMesh() const {
    return shapes.IsEmpty() ? MeshData() : shapes.Build(kPlayPixelsPerUnit);
}

const void* Model::Geometry() const {
    return shapes.Identity();
}

Bounds Model::WorldBounds() const {
    if (Geometry() == nullptr) {
        return {};
    }
    // The stored geometry starts as null, which was ruled out above, so the first call with shapes
    // always works the box out.
    if (boundsGeometry != Geometry() || boundsPlacement != Owner().PlacementVersion()) {
        boundsGeometry = Geometry();
        boundsPlacement = Owner().PlacementVersion();
        const Bounds& local = shapes.GetBounds();
        bounds = local.IsEmpty() ? local : local.Transformed(Owner().WorldMatrix());
    }
    return bounds;
}

Surface Model::GetSurface() const {
    Surface surface;
    ApplyMaterials(surface);
    ApplyLightmap(surface);
    // Goes from the nearest parent outwards, so the outermost materials are applied last. Only the
    // model's own light map counts.
    for (Ref<Object> above = Owner().Parent(); above; above = above->Parent()) {
        if (const Ref<Model> model = above->Get<Model>()) {
            model->ApplyMaterials(surface);
        }
    }
    return surface;
}

std::optional<float> Model::LevelFor(const View& view, float detail) const {
    const float scale = LargestScale(Owner().WorldMatrix());
    // Written as a negation so that a NaN scale is turned away too.
    if (!(scale > 0) || shapes.IsEmpty()) {
        return std::nullopt;
    }
    // A model scaled by 2 covers twice the pixels per unit of its shapes, so it is judged as if
    // seen at twice the density.
    return ShapeMeshes::Level(view.PixelsPerUnit(view.Depth(WorldBounds().Center())) * scale * detail);
}

std::shared_ptr<const Mesh> Model::MeshFor(const View& view, float detail) {
    const std::optional<float> level = LevelFor(view, detail);
    if (!level) {
        return nullptr;
    }
    // With level 3 shown, 3.7 keeps it, though it would round to 4; 3.9 is more than 0.8 away and
    // changes it to 4. New shapes skip this slack.
    if (shownShapes.Identity() != shapes.Identity() ||
        std::abs(*level - static_cast<float>(shownLevel)) > kLevelSlack) {
        shownLevel = ToInt(std::round(*level));
        shownMesh = ShapeMeshes::Get(shapes, shownLevel);
        shownShapes = shapes;
    }
    return shownMesh;
}

std::shared_ptr<const MeshData> Model::TrianglesFor(const View& view, float detail) const {
    const std::optional<float> level = LevelFor(view, detail);
    return level ? ShapeMeshes::Triangles(shapes, ToInt(std::round(*level))) : nullptr;
}

void Model::Submit(DrawList& list) {
    const View& view = list.GetView();
    if (mergedInPicture == list.PictureNumber() || !view.Sees(WorldBounds())) {
        return;
    }
    list.Begin(sortingOrder, WorldBounds().Center(), DrawList::Pass::Blended, RenderQueue());
    list.AddMesh(MeshFor(view, list.Detail()), Owner().WorldMatrix(), GetSurface());
}
