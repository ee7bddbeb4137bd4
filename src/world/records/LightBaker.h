#pragma once

#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/scene/Object.h"

/// The baked light of a scene's decoration: direct light from the sun with the shadows that the decoration casts, and
/// how much sky each point sees past its neighbours and the ground. Its pages are pictures for engine/render/Lightmaps.
namespace LightBaker {

inline constexpr int kPageSize = 512;       // texels
inline constexpr float kTexelsPerUnit = 6;  // of the world
inline constexpr int kPadding = 2;  // texels round each renderer, so that filtering takes none of its neighbours

/// Gives each model below `root` that has something to draw its own place on a page. Answers the number of pages.
int Pack(const Object& root);

/// The pages of light for the models below `root` that have places on them. The decoration stands on the ground
/// at `groundHeight`, which shades it too.
std::vector<Bitmap> Bake(const Object& root, float groundHeight = 0);

}  // namespace LightBaker
