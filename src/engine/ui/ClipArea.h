#pragma once

#include "engine/ui/CanvasState.h"
#include "engine/ui/Widget.h"

/// Outside this object's rectangle, the graphics below it are neither drawn nor hit.
class ClipArea : public Widget, public CanvasModifier {
public:
    void Modify(CanvasState& state) const override;
};
