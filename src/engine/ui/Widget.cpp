/*
 * Finds the object's RectTransform on first use, adding one if needed, and keeps it for later
 * calls. Loading asks for it early; a pixel that cannot be mapped becomes the local origin.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/Canvas.h"

RectTransform& Widget::Area() const {
    if (!area) {
        area = Owner().GetOrAdd<RectTransform>();
    }
    return *area;
}

Vec2 Widget::LocalPoint(Vec2 pixel) const {
    return Canvas::PixelToLocal(Owner(), pixel).value_or(Vec2(0));
}

void Widget::OnLoaded(const Json& /*source*/) {
    Area();
}
