#include "engine/render/ShapeMeshes.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/render/Mesh.h"
#include "engine/render/shapes/Shapes.h"

namespace ShapeMeshes {
namespace {

constexpr float kLeastPixelsPerUnit = 0.5f;
constexpr float kMostPixelsPerUnit = 256;
constexpr int kFramesBetweenSweeps = 200;

/// Something built once for a level of detail, and let go of when nobody has held it since the last sweep.
template <typename T>
struct Kept {
    std::shared_ptr<const T> built;
    bool wasIdle = false;  // at the last sweep

    /// `source` is what T is made of.
    const std::shared_ptr<const T>& Use(const auto& source) {
        if (!built) {
            built = std::make_shared<const T>(source());
        }
        wasIdle = false;
        return built;
    }

    void Sweep() {
        if (wasIdle) {
            built = nullptr;
        }
        wasIdle = built.use_count() == 1;
    }
};

struct Entry {
    Shapes shapes;  // keeps the key from being reused
    Kept<Mesh> mesh;
    Kept<MeshData> triangles;
};

std::map<std::pair<const void*, int>, Entry> entries;
int framesSinceSweep = 0;

Entry& EntryFor(const Shapes& shapes, int level) {
    Entry& entry = entries[{shapes.Identity(), level}];
    entry.shapes = shapes;
    return entry;
}

MeshData Build(const Shapes& shapes, int level) {
    return shapes.Build(std::exp2(static_cast<float>(level) / 2));
}

}  // namespace

float Level(float pixelsPerUnit) {
    return 2 * std::log2(std::clamp(pixelsPerUnit, kLeastPixelsPerUnit, kMostPixelsPerUnit));
}

std::shared_ptr<const Mesh> Get(const Shapes& shapes, int level) {
    return EntryFor(shapes, level).mesh.Use([&] { return Build(shapes, level); });
}

std::shared_ptr<const MeshData> Triangles(const Shapes& shapes, int level) {
    return EntryFor(shapes, level).triangles.Use([&] { return Build(shapes, level); });
}

void Age() {
    if (++framesSinceSweep < kFramesBetweenSweeps) {
        return;
    }
    framesSinceSweep = 0;
    for (auto& [key, entry] : entries) {
        entry.mesh.Sweep();
        entry.triangles.Sweep();
    }
    std::erase_if(entries, [](const auto& pair) { return !pair.second.mesh.built && !pair.second.triangles.built; });
}

int Count() {
    return static_cast<int>(entries.size());
}

}  // namespace ShapeMeshes
