/*
 * Flips a flag on each click and shows one of two objects to match. SetIsOn does nothing when the
 * state stays the same; otherwise the looks change before the listeners run.
 */
#include "engine/ui/Toggle.h"

#include "engine/reflect/Register.h"

REGISTER(Toggle, Button, FIELDS(isOn, onLook, offLook, onValueChanged), CALLS(SetIsOn));

void Toggle::SetIsOn(bool newIsOn) {
    if (newIsOn != isOn) {
        isOn = newIsOn;
        ShowValue();
        onValueChanged.Invoke(isOn);
    }
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    // The state changes first, so what the button's own click calls already sees the new one.
    SetIsOn(!isOn);
    Button::OnPointerClick(event);
}

void Toggle::OnEnable() {
    ShowValue();
}

void Toggle::ShowValue() {
    if (onLook) {
        onLook->SetActive(isOn);
    }
    if (offLook) {
        offLook->SetActive(!isOn);
    }
}
