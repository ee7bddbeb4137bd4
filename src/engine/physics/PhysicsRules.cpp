/*
 * Reads the physics settings from their document and turns the listed layer pairs into masks that
 * can be looked up from either layer.
 */
#include "engine/physics/PhysicsRules.h"

#include "engine/content/Content.h"

namespace {

/// Each pair is written once, and holds both ways.
PhysicsRules::Matrix ReadMatrix(const Json& json) {
    PhysicsRules::Matrix matrix;
    for (const auto& [name, partners] : json.Members()) {
        const int layer = Layers::Read(Json(name).PlacedAt(partners));
        const LayerMask mask = LayerMask::FromJson(partners);
        // Adds to the row, which may already hold bits mirrored from an earlier entry. If A lists
        // B and then B lists C, the row of B ends with both A and C.
        matrix[layer] = matrix[layer] | mask;
        for (int other = 0; other < Layers::Count(); ++other) {
            if (mask.Contains(other)) {
                matrix[other] = matrix[other] | LayerMask::Of(layer);
            }
        }
    }
    return matrix;
}

}  // namespace

PhysicsRules PhysicsRules::Load() {
    const Json json = Content::Document("config/physics");
    json.AllowOnly({"layers", "gravity", "friction", "longestStride", "blocks", "ignores"});
    return {.gravity = json["gravity"].AsVec3(),
            .friction = json["friction"].AsFloat(),
            .longestStride = json["longestStride"].AsFloat(),
            .blocks = ReadMatrix(json["blocks"]),
            .ignores = ReadMatrix(json["ignores"])};
}
