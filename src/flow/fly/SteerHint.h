#pragma once

#include "engine/scene/Component.h"

/// Shows a newcomer how to steer in the sky: a finger that drags beside the plane. It comes when the plane has been
/// his to steer for a moment without being dragged, and goes for the rest of the flight once a drag has carried the
/// plane a little way. It takes no presses.
class SteerHint : public Component {
public:
    Ref<Object> hint;          // follows the plane
    float waitSeconds = 1.5f;  // of steering left undone
    float learntDistance = 4;  // that a drag must carry the plane

private:
    friend Registration<SteerHint>;

    void OnLoaded(const Json& source) override;
    void OnEnable() override;
    void Update() override;

    void Follow(Vec3 place) const;

    float waited = 0;
    float dragged = 0;
    Vec3 lastPlace{0};
    bool isSteering = false;  // in the last frame
};
