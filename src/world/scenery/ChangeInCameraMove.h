#pragma once

#include "engine/scene/Component.h"
#include "framework/base/Tool.h"

/// Drifts a picture sideways across the view, and after it has left puts it back on the other side to wait a while.
class ChangeInCameraMove : public Component {
public:
    enum class MoveType { MoveToLeftOrRight };

    MoveType moveType = MoveType::MoveToLeftOrRight;
    float delayStartTime = 0;  // seconds after each showing before it first moves
    float nextDelayTime = 0;   // seconds it waits out of view after each wrap
    float moveSpeed = 0;       // along z; the sign is the direction

    // Measured once a showing
    float myHeight = 0;
    float myWidth = 0;
    Ref<Object> myTF;
    float limitZ = 0;  // the view's low-z edge and width at the picture's depth
    float limitWidth = 0;
    float startDelay = 0;
    float nextDelay = 0;
    std::vector<Vec3> Areas;

    void GetArea();

private:
    void OnCreate() override { myTF = Owner(); }
    void OnEnable() override;
    void Update() override;

    void Wrap();
};
