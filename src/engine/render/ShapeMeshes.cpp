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

struct Entry {
    Shapes shapes;  // keeps the key from being reused
    std::shared_ptr<const Mesh> mesh;
    bool wasIdle = false;  // at the last sweep
};

std::map<std::pair<const void*, int>, Entry> entries;
int framesSinceSweep = 0;

}  // namespace

float Level(float pixelsPerUnit) {
    return 2 * std::log2(std::clamp(pixelsPerUnit, kLeastPixelsPerUnit, kMostPixelsPerUnit));
}

std::shared_ptr<const Mesh> Get(const Shapes& shapes, int level) {
    Entry& entry = entries[{shapes.Identity(), level}];
    if (!entry.mesh) {
        entry.shapes = shapes;
        entry.mesh = std::make_shared<Mesh>(shapes.Build(std::exp2(static_cast<float>(level) / 2)));
    }
    entry.wasIdle = false;
    return entry.mesh;
}

void Age() {
    if (++framesSinceSweep < kFramesBetweenSweeps) {
        return;
    }
    framesSinceSweep = 0;
    std::erase_if(entries, [](const auto& pair) { return pair.second.wasIdle; });
    for (auto& [key, entry] : entries) {
        entry.wasIdle = entry.mesh.use_count() <= 1;
    }
}

int Count() {
    return static_cast<int>(entries.size());
}

}  // namespace ShapeMeshes
