#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/Widget.h"

/// A widget that the player operates. It is hit through the graphics on and below its object.
class Control : public Widget, public PressHandler {
public:
    /// When false, no handler on this object gets presses or clicks, and nothing behind it does either.
    bool interactable = true;

    void SetInteractable(bool newInteractable) { interactable = newInteractable; }
};
