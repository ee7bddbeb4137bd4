#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/stage/Painting.h"

class Mesh;
class Model;

/// Draws the models below its object merged into a few large meshes, which is much faster than one by one.
///
/// The models stay what they are: they can be added, hidden or destroyed, and one that keeps moving is left to draw
/// itself. Chunks are built when they come into view and dropped after they have left it.
class Scenery : public Drawable {
public:
    /// For a far layer (hills, peaks, clouds): drawn once into pictures that stand at the middle of its depth.
    bool painted = false;

    void Prepare(DrawList& list) override;
    void Submit(DrawList& list) override;

private:
    /// The models of one square of ground that wear the same materials.
    struct Chunk {
        std::vector<Model*> models;  // good for one picture
        Bounds bounds;
        std::uint64_t signature = 0;  // changes when any of the models does

        std::shared_ptr<const Mesh> mesh;
        std::uint64_t meshSignature = 0;
        float meshPixelsPerUnit = 0;
        int picturesUnseen = 0;
    };

    void Gather(const Object& object, std::uint64_t materials, const DrawList& list);
    void Take(Model& model, std::uint64_t materials, const DrawList& list);
    void SubmitChunk(Chunk& chunk, DrawList& list) const;
    void SubmitPainting(DrawList& list);

    std::map<std::tuple<int, int, std::uint64_t>, Chunk> chunks;
    Painting painting;
};
