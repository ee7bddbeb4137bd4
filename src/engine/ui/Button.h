#pragma once

#include "engine/ui/CanvasState.h"
#include "engine/ui/Control.h"

/// A control that is clicked. Its picture swells under the mouse, sinks while pressed, and dims when not interactable.
class Button : public Control, public HoverHandler, public CanvasModifier {
public:
    UiEvent<> onClick;
    bool feedback = true;  // off for a button that is a whole backdrop

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void Modify(CanvasState& state) const override;

protected:
    void OnDisable() override;

private:
    float Zoom() const;
    void SetPose(int newPressCount, bool newIsHovered);

    int pressCount = 0;
    bool isHovered = false;

    // The zoom is worked out from the clock when it is drawn, so a button needs no update.
    float startZoom = 1;
    float startTime = 0;
};
