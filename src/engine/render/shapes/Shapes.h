#pragma once

#include <memory>

class Json;
struct Bounds;
struct MeshData;

/// The rigid pieces of one model part, written as text (docs/content/models.md). Copies share one description.
class Shapes {
public:
    /// Reads one shape or a list of them, strictly. The same JSON value always gives the same description.
    static Shapes FromJson(const Json& json);

    bool IsEmpty() const { return description == nullptr; }

    /// Equal for all copies of one description, and stable: a key under which to keep built meshes.
    const void* Identity() const { return description.get(); }

    /// A box round all pieces, known without building them.
    const Bounds& GetBounds() const;

    /// Merges the pieces into one mesh that looks round when a unit covers `pixelsPerUnit` pixels (about 11 in play).
    /// Triangles grow about in proportion to it, and pieces too small to see are left out.
    MeshData Build(float pixelsPerUnit) const;

private:
    struct Description;
    std::shared_ptr<const Description> description;
};
