#pragma once

#include <memory>

class Mesh;
class Shapes;

/// The meshes built from shapes, a few levels of detail of each, shared by all models that show them.
namespace ShapeMeshes {

/// The level for that size on screen; there are two to each doubling.
float Level(float pixelsPerUnit);

std::shared_ptr<const Mesh> Get(const Shapes& shapes, int level);

/// Called once a drawn frame. Forgets the meshes that no model has shown for a while.
void Age();

int Count();

}  // namespace ShapeMeshes
