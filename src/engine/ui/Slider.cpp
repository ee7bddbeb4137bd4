/*
 * Maps presses and drags to a value from 0 to 1. Both go through the virtual ValueAt into
 * SetValue, which redraws through ShowValue and then tells the listeners, so a subclass changes
 * the mapping or the look by overriding just those two.
 */
#include "engine/ui/Slider.h"

#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"

REGISTER(Slider, Control, FIELDS(value, fill, handle, onValueChanged), CALLS(SetValue));

void Slider::SetValue(float newValue) {
    // A rectangle without width can make SharesAt divide 0 by 0; a NaN kept as the value would
    // differ from itself and count as a change at every call.
    const float clamped = std::isnan(newValue) ? 0 : Clamp01(newValue);
    if (clamped != value) {
        value = clamped;
        ShowValue();
        onValueChanged.Invoke(value);
    }
}

void Slider::OnPointerDown(const PointerEvent& event) {
    SetValue(ValueAt(event.position));
}

void Slider::OnDrag(const PointerEvent& event) {
    SetValue(ValueAt(event.position));
}

void Slider::OnEnable() {
    ShowValue();
}

void Slider::ShowValue() {
    if (fill) {
        fill->SetFillAmount(value);
    }
    if (handle) {
        const Anchor anchor = handle->GetAnchor();
        handle->SetAnchor({{value, anchor.min.y}, {value, anchor.max.y}});
    }
}

float Slider::ValueAt(Vec2 pixel) const {
    return SharesAt(pixel).x;
}

Vec2 Slider::SharesAt(Vec2 pixel) const {
    const Rect rect = Area().LocalRect();
    return (LocalPoint(pixel) - rect.min) / rect.Size();
}
