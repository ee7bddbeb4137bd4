#pragma once

#include <span>

#include "engine/render/Renderer.h"
#include "engine/render/sprites/Sprite.h"

/// A band along a row of points that always shows the camera its face: the base of lines and trails.
class Ribbon : public Renderer {
public:
    Sprite sprite;  // stretched over the whole length, with its right edge at the start; none: the material's texture
    float startWidth = 1;
    float endWidth = 1;
    Color startColor;
    Color endColor;

protected:
    struct Point {
        Vec3 position;  // in the world
        float along;    // 0 at the start, 1 at the end
    };

    void SubmitRibbon(DrawList& list, std::span<const Point> points) const;
};
