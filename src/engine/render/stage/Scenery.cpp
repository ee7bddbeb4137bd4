/*
 * Sorts the models below an object into chunks by square of ground and materials, and draws each
 * chunk as one mesh. Prepare must run before Submit in each picture: it empties the chunks, then
 * Gather walks the tree and hands each model to Take, which accepts or refuses it. Submit draws
 * the chunks in view, merging one anew when its signature or size on screen no longer fits, or
 * hands the accepted models to the painting.
 */
#include "engine/render/stage/Scenery.h"

#include <bit>

#include "engine/reflect/Register.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"

REGISTER(Scenery, Drawable, FIELDS(painted));

namespace {

constexpr float kChunkSize = 24;
constexpr float kLargestMerged = 2 * kChunkSize;  // anything longer would keep its chunk in view
constexpr int kPicturesKeptUnseen = 90;

/// A model may be put in its place and moved once; after that it counts as moving.
constexpr int kMostPlacements = 2;

// The result depends on the order of the values. Multiplying by an odd number loses nothing, and
// the shift, which binds tighter than the xor, brings the high bits down to the low ones.
std::uint64_t Mixed(std::uint64_t hash, std::uint64_t value) {
    constexpr std::uint64_t kOddNumber = 0x9E3779B97F4A7C15;
    hash = (hash ^ value) * kOddNumber;
    return hash ^ hash >> 32;
}

std::uint64_t Mixed(std::uint64_t hash, const void* identity) {
    return Mixed(hash, reinterpret_cast<std::uintptr_t>(identity));
}

std::uint64_t Mixed(std::uint64_t hash, const Mat4& placement) {
    for (int column = 0; column < 4; column++) {
        // The bottom row is left out, as it is the same in every affine placement.
        for (int row = 0; row < 3; row++) {
            hash = Mixed(hash, std::uint64_t{std::bit_cast<std::uint32_t>(placement[column][row])});
        }
    }
    return hash;
}

int Cell(float coordinate) {
    // Floor and not truncation, or the squares on both sides of zero would share a cell: -5 gives
    // -1, and 5 gives 0.
    return ToInt(std::floor(coordinate / kChunkSize));
}

}  // namespace

void Scenery::Prepare(DrawList& list) {
    for (auto& [key, chunk] : chunks) {
        chunk.models.clear();
        chunk.bounds = {};
        chunk.signature = 0;
    }
    Gather(Owner(), 0, list);
    std::erase_if(chunks, [](const auto& pair) { return pair.second.models.empty(); });
}

void Scenery::Gather(const Object& object, std::uint64_t materials, const DrawList& list) {
    if (const Ref<Model> model = object.Get<Model>()) {
        for (const Material& material : model->materials) {
            // The hash is passed down by value, so children build on it while siblings do not
            // affect one another.
            materials = Mixed(materials, material.Identity());
        }
        Take(*model, materials, list);
    }
    for (const Object* child : object.ChildPointers()) {
        // Only a group can be scenery of its own, and most children are none.
        if (child->IsActive() && (child->ChildCount() == 0 || !child->Has<Scenery>())) {
            Gather(*child, materials, list);
        }
    }
}

void Scenery::Take(Model& model, std::uint64_t materials, const DrawList& list) {
    const Bounds bounds = model.WorldBounds();
    if (!model.IsRunning() || bounds.IsEmpty() || model.mergedInPicture == list.PictureNumber()) {
        return;
    }
    const unsigned placement = model.Owner().PlacementVersion();
    if (model.placementsSeen == 0 || model.mergedPlacement != placement) {
        model.mergedPlacement = placement;
        // The first sight counts 1, one move 2 and a second move 3, which is too many. The count
        // stops at 3, and nothing here lowers it.
        model.placementsSeen = std::min(model.placementsSeen + 1, kMostPlacements + 1);
    }
    const bool isTooLarge = !painted && std::max(bounds.Size().x, bounds.Size().z) > kLargestMerged;
    // A model with baked light draws itself, with its own place on its page.
    const bool isBaked = model.lightmapIndex >= 0;
    if (model.placementsSeen > kMostPlacements || isTooLarge || isBaked || model.sortingOrder != sortingOrder) {
        return;
    }
    model.mergedInPicture = list.PictureNumber();
    Chunk& chunk = chunks[{Cell(bounds.Center().x), Cell(bounds.Center().z), materials}];
    chunk.models.push_back(&model);
    chunk.bounds.Include(bounds);
    chunk.signature = Mixed(Mixed(chunk.signature, model.Geometry()), model.Owner().WorldMatrix());
}

void Scenery::Submit(DrawList& list) {
    if (painted && Painting::Suits(list.GetView())) {
        SubmitPainting(list);
        return;
    }
    for (auto& [key, chunk] : chunks) {
        if (list.GetView().Sees(chunk.bounds)) {
            chunk.picturesUnseen = 0;
            SubmitChunk(chunk, list);
        } else if (chunk.mesh && ++chunk.picturesUnseen > kPicturesKeptUnseen) {
            // The mesh goes on the 91st picture out of view; the chunk itself stays as long as it
            // has models.
            chunk.mesh = nullptr;
        }
    }
}

void Scenery::SubmitChunk(Chunk& chunk, DrawList& list) const {
    const View& view = list.GetView();
    const float pixelsPerUnit = view.PixelsPerUnit(view.Depth(chunk.bounds.Center())) * list.Detail();
    if (!chunk.mesh || chunk.meshSignature != chunk.signature ||
        !IsAlikeInSize(pixelsPerUnit, chunk.meshPixelsPerUnit)) {
        MeshData merged;
        for (Model* model : chunk.models) {
            if (const std::shared_ptr<const MeshData> triangles = model->TrianglesFor(view, list.Detail())) {
                // Vertices are moved into world space here, which is why the mesh is drawn with
                // the identity matrix.
                merged.Append(*triangles, model->Owner().WorldMatrix());
            }
        }
        chunk.mesh = std::make_shared<Mesh>(std::move(merged));
        chunk.meshSignature = chunk.signature;
        chunk.meshPixelsPerUnit = pixelsPerUnit;
    }
    // Prepare has erased the empty chunks, so there is a first model. It can speak for the others
    // because the materials are part of the chunk's key.
    const Model& first = *chunk.models.front();
    list.Begin(sortingOrder, chunk.bounds.Center(), DrawList::Pass::Blended, first.RenderQueue());
    list.AddMesh(chunk.mesh, Mat4(1), first.GetSurface());
}

void Scenery::SubmitPainting(DrawList& list) {
    std::vector<Model*> models;
    std::uint64_t signature = 0;
    for (const auto& [key, chunk] : chunks) {
        models.insert(models.end(), chunk.models.begin(), chunk.models.end());
        // The map keeps its chunks in key order, so unchanged chunks give the same signature in
        // each picture.
        signature = Mixed(signature, chunk.signature);
    }
    painting.Submit(list, sortingOrder, models, signature);
}
