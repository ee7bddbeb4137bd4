#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/sprites/Sprite.h"

class Object;
class Renderer;

/// A flat rectangle in the world.
struct Card {
    Vec3 center{0};
    Vec3 across{0};  // from its left edge to its right
    Vec3 upward{0};  // from its bottom edge to its top
    Color color;

    /// The square of one unit around an object: in its x-y plane, or facing the camera with the object's roll.
    static Card UnitSquare(const Object& object, bool billboard, const View& view);

    /// Moves it so that the given point of it, from (0, 0) at the bottom left to (1, 1), lies where its centre did.
    void HangFrom(Vec2 pivot) { center += across * (0.5f - pivot.x) + upward * (0.5f - pivot.y); }

    /// Brings it nearer to the camera, in front of what it belongs to, without changing how it looks on screen.
    void Lift(float distance, const View& view);
};

/// Draws cards with one sprite. The sprite is painted only once one of them is in view.
class CardPainter {
public:
    /// `fullWidth` is the width of a full-grown card; it decides how finely the sprite is painted.
    CardPainter(DrawList& list, Sprite sprite, Blend blend, float fullWidth);

    void Add(const Card& card);

private:
    DrawList& list;
    Sprite sprite;
    float fullWidth;
    Paint paint;
    AtlasRegion region;
};

/// What a renderer's materials come to, on top of a colour of its own.
Surface TintedSurface(const Renderer& renderer, Color tint);

/// How many pixels one unit covers at a point of the world.
float PixelsPerUnitAt(const View& view, Vec3 point);
