#pragma once

#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/sprites/Font.h"

/// A text in the world: in its object's x-y plane, readable from -z, or always facing the camera.
class Text3D : public Renderer {
public:
    std::string text;
    float size = 3;  // of the letters, in world units; the style's own size is not used
    TextStyle style;
    TextAlign align = TextAlign::Center;  // which point of the text lies on the object
    bool billboard = false;

    void Submit(DrawList& list) override;
};
