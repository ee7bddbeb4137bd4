#pragma once

#include <limits>
#include <map>
#include <optional>
#include <tuple>

#include "engine/render/DrawList.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/Program.h"

class RenderTarget;

/// The items of a sorted list from `first` up to `end`.
struct ItemRange {
    size_t first = 0;
    size_t end = std::numeric_limits<size_t>::max();
};

/// Turns draw lists into pixels.
class Painter {
public:
    struct Counts {
        int triangles = 0;
        int drawCalls = 0;
    };

    /// Makes a graphics context first if there is none.
    static Painter& Get();

    /// Sorts the list and draws it over what the target shows. Depth left by earlier lists hides nothing. Given a
    /// rectangle, it draws only there, and only the items that reach into it; given a range, only those items.
    void Draw(DrawList& list, const RenderTarget& target, const std::optional<PixelRect>& within = std::nullopt,
              ItemRange range = {});

    /// The list on a transparent ground, anti-aliased: the picture is half the size of the list's view.
    Bitmap DrawHalved(DrawList& list);

    /// What has been drawn since the last call.
    Counts TakeCounts();

private:
    enum class Shading { Flat, Matte, Glossy };

    Painter();

    void DrawFlat(const DrawList::Item& item);
    void DrawMesh(const DrawList::Item& item);
    void DrawRange(const VertexArray& array, GpuMesh::Range range);
    void ClearDepthIfDue(const DrawList::Item& item);
    void SetClip(const std::optional<ClipRect>& clip) const;
    const Program& Use(Shading shading, const Texture& texture, const Texture& lightmap = {},
                       bool hasLightmapUvs = false);
    void SetViewUniforms(const Program& program) const;
    void SetMeshUniforms(const Program& program, const DrawList::Item& item) const;

    VertexArray flatTriangles;
    // By shading, texture, light map, and whether the mesh brings its light-map coordinates.
    std::map<std::tuple<Shading, bool, bool, bool>, Program> programs;
    Counts counts;

    // While a list is drawn.
    const DrawList* current = nullptr;
    const RenderTarget* drawnInto = nullptr;
    const Program* programInUse = nullptr;
    std::optional<PixelRect> drawnWithin;
    bool depthIsStale = false;
    bool solidsAreCovered = false;
};
