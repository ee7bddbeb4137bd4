#pragma once

#include "engine/core/List.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

/// A drawable with materials: the base of models, particles, trails and the like. Canvases are not renderers.
class Renderer : public Drawable {
public:
    /// The materials as they stand, which other renderers may share. Often empty: the plain look needs none.
    List<Material> materials;

    // Where the renderer lies in the scene's light maps (engine/render/Lightmaps.h): a page, or -1 for none.
    int lightmapIndex = -1;
    Vec4 lightmapScaleOffset{1, 1, 0, 0};

    /// This renderer's own copies, made when first asked for. There are always at least two: the body's material, and
    /// one laid over it for flashes, frost and glows.
    const List<Material>& OwnMaterials();
    Material OwnMaterial() { return OwnMaterials()[0]; }

    /// The first material, without making it this renderer's own; empty when there is none.
    Material SharedMaterial() const;

    /// The render queue of the first material.
    int RenderQueue() const override;

    /// Adds the effect of all its materials.
    void ApplyMaterials(Surface& surface) const;

    /// Gives the surface its own baked light, if it has any.
    void ApplyLightmap(Surface& surface) const;

private:
    List<Material> ownMaterials;
};
