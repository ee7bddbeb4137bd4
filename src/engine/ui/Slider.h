#pragma once

#include "engine/ui/Control.h"

class Image;

/// A value from 0 to 1 along the object's width. When it is not interactable it serves as a plain bar.
class Slider : public Control, public DragHandler {
public:
    Ref<Image> fill;            // takes the value as its fill amount
    Ref<RectTransform> handle;  // is anchored at the value
    UiEvent<float> onValueChanged;

    float Value() const { return value; }

    /// Clamps. A change calls onValueChanged, as a drag does.
    void SetValue(float newValue);

    bool TakesDrags() const override { return interactable; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override;

    virtual void ShowValue();
    virtual float ValueAt(Vec2 pixel) const;

    /// Where a pixel lies in the rectangle, in shares of it from the bottom left.
    Vec2 SharesAt(Vec2 pixel) const;

private:
    friend struct Registration<Slider>;

    float value = 0;
};
