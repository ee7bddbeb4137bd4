#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/CanvasState.h"

/// Fades the graphics on and below its object together, and can let pointers pass through them.
class CanvasGroup : public Component, public CanvasModifier {
public:
    float alpha = 1;
    bool takesHits = true;

    void Modify(CanvasState& state) const override;
};
