#pragma once

#include <memory>

class Mesh;
class Shapes;
struct MeshData;

/// The meshes built from shapes, a few levels of detail of each, shared by all models that show them.
namespace ShapeMeshes {

/// The level for that size on screen; there are two to each doubling.
float Level(float pixelsPerUnit);

/// To be drawn on its own.
std::shared_ptr<const Mesh> Get(const Shapes& shapes, int level);

/// To be merged into a larger mesh. A drawn mesh keeps only the chip's copy of its triangles, so these are kept apart.
std::shared_ptr<const MeshData> Triangles(const Shapes& shapes, int level);

/// Called once a drawn frame. Forgets the meshes that no model has shown for a while.
void Age();

int Count();

}  // namespace ShapeMeshes
