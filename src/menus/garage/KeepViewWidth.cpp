#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"

/// Widens a camera's field of view on a narrow screen, as the canvas grows there, so that what stands between a
/// panel's widgets stays between them.
class KeepViewWidth : public Component {
public:
    float aspect = 16.0f / 9;  // the narrowest screen that needs no change

private:
    void OnCreate() override { authoredSlope = std::tan(Radians(Get<Camera>()->fieldOfView / 2)); }

    void LateUpdate() override {
        Camera& camera = *Get<Camera>();
        const float growth = std::max(1.0f, aspect / camera.Aspect());
        camera.fieldOfView = 2 * Degrees(std::atan(authoredSlope * growth));
    }

    float authoredSlope = 0;
};

REGISTER(KeepViewWidth, Component, FIELDS(aspect));
