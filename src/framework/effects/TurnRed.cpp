/*
 * Flashes a set of objects by tinting their overlay materials or by showing them. SetTurnRed loads
 * the timer and shows the component's own object, Update counts down, and SetTurnInit ends the
 * flash and hides that object again.
 */
#include "framework/effects/TurnRed.h"

#include "engine/reflect/Register.h"
#include "engine/render/Renderer.h"
#include "framework/base/Tool.h"

REGISTER(TurnRed, Component, FIELDS(materialObj, ShowRedTime, beRedMaterials), CALLS(SetTurnRed, SetTurnInit));

namespace {

constexpr std::string_view kTint = "_TintColor";
constexpr Color kFlashColor{1, 0, 0, 0.25f};

/// The material that lies over an object's own; empty if it has no renderer.
Material OverlayOf(Ref<Object> object) {
    const Ref<Renderer> renderer = object ? object->Get<Renderer>() : nullptr;
    // The overlay is the second material, so a listed renderer needs at least two.
    return renderer ? renderer->OwnMaterials()[1] : Material();
}

}  // namespace

void TurnRed::OnCreate() {
    if (beRedMaterials) {
        SetFlash(false);
    } else if (const Material overlay = materialObj.empty() ? Material() : OverlayOf(materialObj[0])) {
        // Only the first object's tint is remembered, and SetFlash gives it back to all of them,
        // so they should share one resting tint.
        initColor = overlay.GetColor(kTint);
    }
}

void TurnRed::Update() {
    showTime -= Tool::deltaTime;
    if (showTime <= 0) {
        SetTurnInit();
    }
}

void TurnRed::SetTurnRed() {
    // Set, not added: a hit with 0.04 of 0.1 seconds left starts again at 0.1.
    showTime = ShowRedTime;
    Owner().Show();
    SetFlash(true);
}

void TurnRed::SetTurnInit() {
    SetFlash(false);
    Owner().Hide();
}

void TurnRed::SetFlash(bool isOn) {
    for (const Ref<Object>& object : materialObj) {
        if (beRedMaterials) {
            object->SetActive(isOn);
        } else if (Material overlay = OverlayOf(object)) {
            overlay.SetColor(kTint, isOn ? kFlashColor : initColor);
        }
    }
}
