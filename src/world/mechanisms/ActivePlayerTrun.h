#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

class ActivatePig;
class WalkPathControl;

/// Drives the tank round a corner, after which the level runs along x.
class ActivePlayerTrun : public Component {
public:
    Ref<WalkPathControl> trunPath;
    bool useTime = false;  // one tween along the path, rather than steering step by step
    float selfSpeed = 20;  // units a second, of the tween
    float realSpeed = 20;  // of the steering
    Ref<ActivatePig> pigTrigger;
    Ref<Object> DoorS;
    Ref<Object> DoorE;

    int curIndex = 0;
    float distance = 0;
    bool isTrun = false;
    bool isTriggered = false;
    bool startTrun = false;
    bool endTrun = false;
    Tween tw;

    /// One step of the steering.
    void TrunPlayer();
    void UseTimeMove();
    void Comeplete();

private:
    friend Registration<ActivePlayerTrun>;

    void OnTriggerEnter(Collider& other) override;
    void LateUpdate() override;
    void SpeedUpAt(int pointIndex);
};
