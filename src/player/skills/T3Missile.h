#pragma once

#include "engine/animation/Tween.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "player/HurtType.h"

class Biont;

/// A missile that climbs, turns toward its target, waits a moment, and dashes straight on. It hurts only the enemy
/// that it tracks.
class T3Missile : public Component {
public:
    float FlyHeight = 0;  // above its launch
    float StartFlySpeed = 0;
    float EndFlySpeed = 0;
    float rotateTm = 0;
    float stopDelayTM = 0;         // the wait after the turn
    bool BeTrackerTarget = false;  // it chooses an enemy by itself

    int damage = 0;
    int damageAddWithLevel = 0;
    HurtType hurtType = HurtType::NON;
    float debuffTm = 0;
    bool isSetDeadLine = false;
    Ref<Object> DeadEffect;
    AudioClip DeadAudioClip;

    // This flight
    Vec3 TargetPos;  // zero stands for level flight, the way the tank looks
    Ref<Biont> TargetEnemy;

    void SetStopDelayTM(float stoptm);

    /// Too late once the turn has begun.
    void SetTarget(Vec3 target);

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    void Hover();
    void ChooseEnemy();
    float PitchToTarget() const;
    void Dash();

    Tween turn;
    float tempFlyHigh = 0;
    float curStopDelyTM = 0;
    int damageValue = 0;
    bool isSetTarget = false;
    bool isFindTarget = false;  // the turn has begun
    bool isRotate = false;      // and is over
};
