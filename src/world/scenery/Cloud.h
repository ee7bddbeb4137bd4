#pragma once

#include "engine/scene/Component.h"

/// One cloud that drifts sideways across the view and comes back in on the other side.
struct CloudMoveClass {
    Ref<Object> cloudObj;
    float originalSpeed = 0;    // units a second
    float acceleration = 0;     // units a second, each second
    float fromPosInScreen = 0;  // across the view, 0 at its left edge: where the cloud comes back in
    float toPosInScreen = 1;    // and where it leaves
    float direction = 1;        // +1 drifts towards +z
    float curSpeed = 0;

    /// One frame of drifting. Nothing moves without a main camera.
    void Move(float deltaTime);

private:
    float Bound(float across) const;
};

/// Drifts a list of clouds across the view once the tank is there.
class Cloud : public Component {
public:
    List<CloudMoveClass> cloudData;

    void CloudMove();

private:
    void Update() override { CloudMove(); }
};
