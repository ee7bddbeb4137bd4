#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

// What a placement matrix does to a mesh. All of these accept negative and zero scales.

inline bool IsMirrored(const Mat4& placement) {
    return glm::determinant(glm::mat3(placement)) < 0;
}

inline float LargestScale(const Mat4& placement) {
    const glm::mat3 axes(placement);
    return std::sqrt(std::max({glm::dot(axes[0], axes[0]), glm::dot(axes[1], axes[1]), glm::dot(axes[2], axes[2])}));
}

/// Turns normals, without keeping their length. Made of cofactors, because a flattened placement has no inverse.
inline glm::mat3 NormalMatrix(const Mat4& placement) {
    const float scale = LargestScale(placement);
    const glm::mat3 axes = glm::mat3(placement) * (scale > 0 ? 1 / scale : 0);
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    return IsMirrored(axes) ? -cofactors : cofactors;
}
