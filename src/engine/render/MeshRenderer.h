#pragma once

#include <memory>

#include "engine/render/MeshData.h"
#include "engine/render/Renderer.h"

class Mesh;

/// Holds a mesh that code has built, for the mesh renderer on the same object.
class MeshFilter : public Component {
public:
    std::shared_ptr<const MeshData> sharedMesh;
};

/// Draws its object's built mesh in the toon light, as it is: a built mesh has one level of detail.
class MeshRenderer : public Renderer {
public:
    void Submit(DrawList& list) override;

private:
    const std::shared_ptr<const Mesh>& Uploaded();

    std::shared_ptr<const MeshData> shownData;
    std::shared_ptr<const Mesh> shownMesh;
};
