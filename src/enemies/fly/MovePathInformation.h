#pragma once

#include "engine/scene/Object.h"

class ObjectBase;

/// How a flier homes in, once a point of its path sends it after the plane.
struct MovePathInformation {
    float moveSpeed = 30;        // units a second
    float moveASpeed = 0;        // units a second, each second
    Ref<Object> targetParentTF;  // what is steered

    virtual ~MovePathInformation() = default;

    virtual void Update() {}
    virtual bool BeCheckMoveEnd() { return false; }
};

/// Steers its object at a target until it has flown past it, and straight on from then.
struct MoveTracker : MovePathInformation {
    Ref<Object> trackerTargetTF;
    bool beTargetDead = false;
    Ref<ObjectBase> tarckerObj;  // the target's flier component, if any
    bool BeLeft = false;         // the target lay at lower z when homing began
    bool BeLostTracker = false;  // it has been passed

    explicit MoveTracker(const MovePathInformation& info);

    void SetInit(Ref<Object> parentTF, Ref<Object> trackerTF);
    void Update() override;
    bool BeCheckMoveEnd() override;
};
