#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

/// The flash of an actor that is hit. It hides its own object between flashes, so it sits on a child of its own.
class TurnRed : public Component {
public:
    List<Ref<Object>> materialObj;  // the objects whose renderers are tinted
    float ShowRedTime = 0.1f;       // seconds
    bool beRedMaterials = false;    // shows the objects in place of tinting them

    /// Starts a flash, or makes the running one last its whole time again.
    void SetTurnRed();
    void SetTurnInit();

private:
    void OnCreate() override;
    void Update() override;

    void SetFlash(bool isOn);

    Color initColor = kClear;
    float showTime = 0;  // seconds left
};
