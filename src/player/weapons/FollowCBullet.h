#pragma once

#include "engine/scene/Component.h"
#include "player/HurtType.h"

class Biont;

/// The shot of a plane's gun. It flies straight, and hits what it touches or the plane's target when it passes near.
class FollowCBullet : public Component {
public:
    float attackspeed = 0;
    Ref<Object> bulleteffect;
    HurtType hurtt = HurtType::NON;  // NON counts as Red
    int hurtVal = 0;                 // the plane's damage, while there is a plane

    /// Turns it the way that the point lies from the plane.
    void SetDir(Vec3 shootPos);

private:
    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void Hit(Biont& target);
};
