#pragma once

#include "engine/ui/RectTransform.h"

/// A component that works within its object's rectangle.
class Widget : public Component {
public:
    /// The object's RectTransform, added if it has none.
    RectTransform& Area() const;

protected:
    /// Where a pixel of the screen lies in the object's own space.
    Vec2 LocalPoint(Vec2 pixel) const;

    void OnLoaded(const Json& source) override;

private:
    mutable Ref<RectTransform> area;
};
