#pragma once

#include "engine/scene/Component.h"

/// A moment of slow motion, during which the buttons are off.
class TimeManager : public Component {
public:
    float slowdownFactor = 0.05f;  // the time scale
    float slowdownLength = 2;      // real seconds in which the scale would climb from 0 to 1
    float keepTm = 1;              // real seconds before it starts to climb
    bool isUpdate = false;         // slow motion is running

    void DoSlowmotion();

private:
    void Update() override;

    float holdLeft = 0;
    float oriTimeScale = 1;
    float oriFixedDeltaTime = 0;
};
