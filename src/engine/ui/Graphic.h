#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Widget.h"

class Brush;

/// Something that a canvas draws in the object's rectangle. An object has at most one.
class Graphic : public Widget {
public:
    Color color;
    bool raycastTarget = true;  // whether pointers hit its rectangle, however transparent it is

    virtual void Draw(Brush& brush) const = 0;

protected:
    void OnLoaded(const Json& source) override;
};
