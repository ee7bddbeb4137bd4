#pragma once

#include "engine/animation/Tween.h"
#include "world/paths/BezierPathBase.h"

class Enemy;

/// The arc of a dead line, which starts wherever its object is shown.
class DeadLinePath : public BezierPathBase {
    void OnEnable() override { SampleCurve(); }
};

/// Flies a corpse off along an arc, and hides it at the end.
class DeadLine : public Component {
public:
    Ref<DeadLinePath> deadLinePath;  // its own unless set

    void SetDeadMove(Enemy& enemy);

private:
    void OnCreate() override;
    void Update() override;

    void LookAtPoint(int index);
    void EndFlight();

    Ref<Enemy> target;
    Tween flight;
};
