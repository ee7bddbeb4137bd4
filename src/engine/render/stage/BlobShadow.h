#pragma once

#include <optional>

#include "engine/render/Renderer.h"

/// A soft, level ellipse of shade under its object.
class BlobShadow : public Renderer {
public:
    Vec2 size{6};           // along the object's x and z
    float opacity = 0.42f;  // 0.16 suits props

    /// A world height at which the shadow stays, shrinking and fading as the object rises. None: the object's own.
    std::optional<float> ground;

    void Submit(DrawList& list) override;
};
