#pragma once

#include <span>

#include "engine/render/DrawList.h"
#include "engine/render/sprites/AtlasRegion.h"
#include "engine/ui/CanvasState.h"

/// Puts one graphic's shapes, given in its object's own space, into a draw list.
class Brush {
public:
    Brush(DrawList& list, const Object& object, const CanvasState& state);

    /// How fine a picture must be, in pixels for one unit of the object's space.
    float PixelsPerUnit() const { return pixelsPerUnit; }

    /// `part` is the piece of the picture to show, in shares of it from its bottom left.
    void Quad(const Rect& rect, const AtlasRegion& picture, Color color, const Rect& part = {Vec2(0), Vec2(1)});
    void GradientQuad(const Rect& rect, const AtlasRegion& picture, Color bottom, Color top,
                      const Rect& part = {Vec2(0), Vec2(1)});

    /// The piece of a picture between its centre and a line of points, given in shares of the rectangle.
    void Fan(const Rect& rect, const AtlasRegion& picture, Color color, std::span<const Vec2> rim);

private:
    FlatVertex Vertex(Vec2 point, Vec2 uv, Color color) const;
    bool Use(const AtlasRegion& picture);

    DrawList& list;
    Paint paint;
    Color tint;
    Vec3 origin;
    Vec3 right;
    Vec3 up;
    float pixelsPerUnit;
};
