#pragma once

#include "engine/ui/Button.h"

/// A button that a click switches on or off.
class Toggle : public Button {
public:
    Ref<Object> onLook;   // shown while it is on
    Ref<Object> offLook;  // shown while it is off
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn; }

    /// A change calls onValueChanged, as a click does.
    void SetIsOn(bool newIsOn);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    friend struct Registration<Toggle>;

    void ShowValue();

    bool isOn = false;
};
