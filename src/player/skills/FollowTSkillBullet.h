#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// A bomb that is lobbed to a point on the ground ahead. Only the explosion that it leaves there does harm.
class FollowTSkillBullet : public Component {
public:
    float MoveDistanceZ = 0;  // how far it is thrown, the way the tank looks
    Ref<Object> DeadEffect;
    AudioClip DeadAudioClip;

    // A plain arc
    float MoveTm = 0;
    float MoveDistanceY = 0;

    // Or a steered flight to a marker
    bool isUseReal = false;
    bool isHaveSpeedAdd = false;  // it starts slowly
    float MoveSpeed = 0;
    Ref<Object> bulletTarget;

    /// For whoever has just spawned it.
    void SetCtrolMove(float speed, float moveZ);

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    void Launch();
    Vec3 LandingPoint() const;
    void FlyArc(Vec3 tarPos);
    Routine FlySteered(Vec3 tarPos);

    Ref<Object> targetPosTF;  // its marker
    float tempSpeed = 0;
};
