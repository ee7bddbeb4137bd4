/*
 * Keeps a renderer's materials and gathers them into one surface for drawing: `ApplyMaterials`
 * lets each add its share in list order, and `ApplyLightmap` sets the baked light.
 */
#include "engine/render/Renderer.h"

#include "engine/reflect/Register.h"
#include "engine/render/Lightmaps.h"

REGISTER(Renderer, Drawable, FIELDS(materials, lightmapIndex, lightmapScaleOffset));

namespace {

constexpr int kLeastOwnMaterials = 2;

}  // namespace

const List<Material>& Renderer::OwnMaterials() {
    if (materials.Count() < kLeastOwnMaterials) {
        materials.resize(kLeastOwnMaterials);
    }
    for (Material& material : materials) {
        // `ownMaterials` remembers what the last call left in the list, so a repeated call copies
        // nothing, while a material assigned since then is copied here. An empty slot gets a new
        // material, so callers can use the first two without a check.
        if (!ownMaterials.Contains(material)) {
            material = material ? material.Copy() : Material::Create();
        }
    }
    ownMaterials = materials;
    return materials;
}

Material Renderer::SharedMaterial() const {
    return materials.empty() ? Material() : materials[0];
}

int Renderer::RenderQueue() const {
    return materials.empty() || !materials[0] ? Drawable::RenderQueue() : materials[0].RenderQueue();
}

void Renderer::ApplyMaterials(Surface& surface) const {
    for (const Material& material : materials) {
        if (material) {
            material.ApplyTo(surface);
        }
    }
}

void Renderer::ApplyLightmap(Surface& surface) const {
    if (const Texture page = Lightmaps::Page(lightmapIndex)) {
        surface.lightmap = page;
        surface.lightmapPlacement = lightmapScaleOffset;
    }
}
