#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

/// The baked light of the scene in play: pages of light that renderers with a light-map index take from.
///
/// A page holds the light as a factor on the toon light, halved: 128 leaves it as it is, less darkens and more
/// brightens. Each renderer maps its light-map coordinates into its place on a page by its light-map scale-offset.
namespace Lightmaps {

/// How much a texel's value is multiplied by before it is laid on the toon light.
inline constexpr float kRange = 2;

/// Light maps are baked for the side view of play, from the right and 14° above: a point's light-map coordinate is
/// where it lies across that view, so that what the camera sees of a model never shares a texel.
inline constexpr float kViewSlope = 0.25f;  // tan(14°)

/// The light-map coordinate of a point of a mesh, in the mesh's own units.
inline Vec2 ViewPoint(Vec3 local) {
    return {local.z, local.x * kViewSlope - local.y};
}

/// Replaces the pages; those of another scene go.
void SetPages(std::vector<Texture> pages);

/// Empty for an index that names no page.
Texture Page(int index);

int PageCount();

}  // namespace Lightmaps
