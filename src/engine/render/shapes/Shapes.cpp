#include "engine/render/shapes/Shapes.h"

#include <unordered_map>

#include "engine/render/MeshData.h"
#include "engine/render/shapes/ShapeReader.h"

struct Shapes::Description {
    Json source;  // keeps the identity under which this is cached from being given to other JSON
    shapes::Pieces pieces;
    Bounds bounds;
};

Shapes Shapes::FromJson(const Json& json) {
    static std::unordered_map<const void*, std::shared_ptr<const Description>> known;
    Shapes result;
    if (const auto found = known.find(json.Identity()); found != known.end()) {
        result.description = found->second;
        return result;
    }
    Description description{json, shapes::ReadPieces(json)};
    for (const shapes::Piece& piece : description.pieces) {
        description.bounds.Include(piece.form->Measure().Transformed(piece.placement));
    }
    if (!description.pieces.empty()) {
        result.description = std::make_shared<const Description>(std::move(description));
        known[json.Identity()] = result.description;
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
    return mesh;
}
