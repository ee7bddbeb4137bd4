#pragma once

#include "engine/core/Color.h"
#include "engine/render/Drawable.h"

/// Colours the light on all models that a camera sees with it: dusk, night, a cave. Without one the light is white.
/// Its direction always follows the camera.
class Light : public Drawable {
public:
    Color color;
    float intensity = 1;

    void Prepare(DrawList& list) override;
    void Submit(DrawList& /*list*/) override {}
};
