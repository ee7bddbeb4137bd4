#pragma once

#include "engine/scene/Component.h"

/// Carries its object along with a moving platform. On the object pool, it lets everything pooled ride an elevator.
class MoveWithPlatform : public Component {
public:
    /// With no target it stops, and the object goes back to the origin.
    void SetMove(Ref<Object> target);

private:
    friend Registration<MoveWithPlatform>;

    void Update() override;

    Ref<Object> targetTF;
    bool isMoving = false;
};
