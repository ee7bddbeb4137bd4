/*
 * Combines each new clip or zoom with the inherited one, so that nested ones add up.
 */
#include "engine/ui/CanvasState.h"

#include "engine/scene/Object.h"

void CanvasState::ClipTo(const Object& object, const Rect& localRect) {
    Rect inner =
        RectAround(localRect, [&](Vec3 corner) { return root->InverseTransformPoint(object.TransformPoint(corner)); });
    if (clip) {
        inner.min = glm::max(inner.min, clip->min);
        // Clips that do not overlap collapse to an empty rectangle instead of an inverted one.
        inner.max = glm::max(inner.min, glm::min(inner.max, clip->max));
    }
    clip = inner;
}

void CanvasState::ZoomAbout(Vec3 point, float factor) {
    // The shift keeps the point in place: from zoom 1, x = 100 and factor 0.92 give a shift of 8,
    // and 100 * 0.92 + 8 is 100.
    shift += point * (zoom * (1 - factor));
    zoom *= factor;
}
