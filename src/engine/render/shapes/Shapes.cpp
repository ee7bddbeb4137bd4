#include "engine/render/shapes/Shapes.h"

#include <unordered_map>

#include "engine/render/Lightmaps.h"
#include "engine/render/MeshData.h"
#include "engine/render/shapes/ShapeReader.h"

struct Shapes::Description {
    Json source;  // keeps the identity under which this is cached from being given to other JSON
    shapes::Pieces pieces;
    Bounds bounds;
};

Shapes Shapes::FromJson(const Json& json) {
    // Held only while some model shows them, so that a level does not keep the shapes of those before it. A
    // description keeps its JSON alive, so an identity cannot be reused while its entry is valid.
    static std::unordered_map<const void*, std::weak_ptr<const Description>> known;
    static size_t sizeAfterSweep = 0;
    Shapes result;
    if (const auto found = known.find(json.Identity()); found != known.end()) {
        result.description = found->second.lock();
        if (result.description) {
            return result;
        }
    }
    Description description{json, shapes::ReadPieces(json)};
    for (const shapes::Piece& piece : description.pieces) {
        description.bounds.Include(piece.form->Measure().Transformed(piece.placement));
    }
    if (!description.pieces.empty()) {
        result.description = std::make_shared<const Description>(std::move(description));
        known[json.Identity()] = result.description;
    }
    if (known.size() > 2 * sizeAfterSweep) {
        std::erase_if(known, [](const auto& entry) { return entry.second.expired(); });
        sizeAfterSweep = known.size();
    }
    return result;
}

const Bounds& Shapes::GetBounds() const {
    static const Bounds kNothing;
    return IsEmpty() ? kNothing : description->bounds;
}

MeshData Shapes::Build(float pixelsPerUnit) const {
    MeshData mesh;
    if (IsEmpty() || pixelsPerUnit <= 0) {
        return mesh;
    }
    for (const shapes::Piece& piece : description->pieces) {
        piece.AddTo(mesh, pixelsPerUnit);
    }
    mesh.lightmapUvs.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) {
        mesh.lightmapUvs.push_back(Lightmaps::ViewPoint(vertex.position));
    }
    return mesh;
}
