#pragma once

#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

class Object;

/// What a graphic inherits from its own object and those above it, for drawing and for hit tests.
struct CanvasState {
    const Object* root = nullptr;  // of the outermost canvas
    int sortingOrder = 0;
    Color tint;
    bool hasHitTester = false;
    bool takesHits = true;
    std::optional<Rect> clip;  // in the root's space

    // Feedback moves the picture only, so that it disturbs neither tweens nor the hit test.
    float zoom = 1;
    Vec3 shift{0};

    /// Narrows the clip to a rectangle in an object's space.
    void ClipTo(const Object& object, const Rect& localRect);

    /// Scales the picture about a point of the world.
    void ZoomAbout(Vec3 point, float factor);
};

/// A component that changes how the graphics on and below its object are drawn or hit.
class CanvasModifier {
public:
    virtual void Modify(CanvasState& state) const = 0;

protected:
    ~CanvasModifier() = default;
};

/// The smallest rectangle that holds the corners of another one after `move` has been applied to them.
template <class Move>
Rect RectAround(const Rect& rect, const Move& move) {
    Bounds bounds;
    for (const float x : {rect.min.x, rect.max.x}) {
        for (const float y : {rect.min.y, rect.max.y}) {
            bounds.Include(move(Vec3(x, y, 0)));
        }
    }
    return {Vec2(bounds.min), Vec2(bounds.max)};
}
