#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"

/// Widens a camera's field of view on a narrow screen, as the canvas grows there, so that what stands between a
/// panel's widgets stays between them, and a level shows as much of its road as on the screen it was made for.
class KeepViewWidth : public Component {
public:
    float aspect = 16.0f / 9;  // the narrowest screen that needs no change

private:
    void OnCreate() override {
        authoredView = Get<Camera>()->fieldOfView;
        Widen();
    }

    void LateUpdate() override { Widen(); }

    // What another part of the game writes into the field, such as a camera trigger's zoom, is the new authored view.
    void Widen() {
        Camera& camera = *Get<Camera>();
        if (camera.fieldOfView != widenedView) {
            authoredView = camera.fieldOfView;
        }
        const float growth = aspect / camera.Aspect();
        widenedView = growth > 1 ? 2 * Degrees(std::atan(std::tan(Radians(authoredView / 2)) * growth)) : authoredView;
        camera.fieldOfView = widenedView;
    }

    float authoredView = 0;
    float widenedView = -1;
};

REGISTER(KeepViewWidth, Component, FIELDS(aspect));
