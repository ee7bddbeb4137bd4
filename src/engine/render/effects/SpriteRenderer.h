#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/sprites/Sprite.h"

/// A sprite in the world: in its object's x-y plane, seen the right way round from -z, or always facing the camera.
class SpriteRenderer : public Renderer {
public:
    Sprite sprite;
    Color color;
    float width = 1;  // the height follows from the sprite's shape
    Vec2 pivot{0.5f};
    bool billboard = false;
    float lift = 0;  // how much nearer to the camera it is drawn

    void Submit(DrawList& list) override;
};
