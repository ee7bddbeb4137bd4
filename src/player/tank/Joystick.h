#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

class RectTransform;

/// The stick on the screen. The HUD reads it each frame to steer the tank.
class Joystick : public Component, public PressHandler, public DragHandler {
public:
    static constexpr float radius = 70;  // how far the knob leaves the centre

    Ref<RectTransform> joystickCenter;      // the knob
    Ref<RectTransform> joystickBackground;  // the base
    Ref<RectTransform> joystickRect;        // its place, from the bottom left of the screen, is the centre
    Ref<Object> leftFlag;                   // each arrow has two children: plain and lit
    Ref<Object> rightFlag;

    bool isClick = false;

    /// The side to steer to. Dead centre counts as right, though the left arrow is lit there.
    bool IsRight() const;

    /// Lets go of the stick. The HUD calls it too, when the fight is taken from the player: by a win, a result, a
    /// lesson, the relive offer or the supply panel; and the panels let go of it when no pointer is down. A pause
    /// keeps it, as it keeps the keys.
    void OnEndDrag(const PointerEvent& event = {}) override;

private:
    void OnLoaded(const Json& source) override;
    void Update() override;
    void OnDragReady(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override { OnEndDrag(event); }

    void MoveKnob();

    Vec2 clickPosition;  // in pixels
};
