#pragma once

#include "engine/scene/Object.h"

class RectTransform;

/// The position by which content places an object: the local one or, for a UI node, the anchored one and its depth.
class LayoutPosition {
public:
    explicit LayoutPosition(Object& object);

    /// Whether the object still exists.
    explicit operator bool() const { return static_cast<bool>(object); }

    Vec3 Get() const;
    void Set(Vec3 position) const;

private:
    Ref<Object> object;
    Ref<RectTransform> node;
};
