#pragma once

#include <memory>
#include <optional>

#include "engine/render/MeshData.h"
#include "engine/render/Renderer.h"
#include "engine/render/shapes/Shapes.h"

class Mesh;
struct View;

/// Draws shapes in the toon light.
///
/// A model's materials also dress every model below it. So one model on an actor's body, even one without shapes,
/// flashes, freezes or fades the whole actor, and one on a group of scenery puts snow on all of it.
class Model : public Renderer {
public:
    Shapes shapes;

    /// The shapes in the detail of ordinary play.
    MeshData ReadMesh() const;

    /// Empty when there is nothing to draw.
    Bounds WorldBounds() const;

    /// What its own materials and those of the models above it come to.
    Surface GetSurface() const;

    /// Its mesh in the detail that suits the view. `detail` scales the size on screen.
    std::shared_ptr<const Mesh> MeshFor(const View& view, float detail);

    /// The same triangles, to be merged into a larger mesh.
    std::shared_ptr<const MeshData> TrianglesFor(const View& view, float detail) const;

    void Submit(DrawList& list) override;

private:
    friend class Scenery;

    const void* Geometry() const;

    /// Nothing when there is nothing to draw.
    std::optional<float> LevelFor(const View& view, float detail) const;

    // The level of detail last drawn.
    std::shared_ptr<const Mesh> shownMesh;
    Shapes shownShapes;
    int shownLevel = 0;

    // The world bounds, and what they were worked out from.
    mutable Bounds bounds;
    mutable const void* boundsGeometry = nullptr;
    mutable unsigned boundsPlacement = 0;

    // For the scenery that it is part of.
    unsigned mergedInPicture = 0;
    unsigned mergedPlacement = 0;
    int placementsSeen = 0;
};
