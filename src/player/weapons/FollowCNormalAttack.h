#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

/// The plane's gun. When shown it fires a few bursts from the plane's shoot points, and then hides itself.
class FollowCNormalAttack : public Component {
public:
    Ref<Object> bullet;
    List<Ref<Object>> gunflower;  // muzzle flashes, which hide themselves
    AudioClip AttackAudioClip;
    float delay = 0;  // seconds until the first burst
    int shootNum = 0;
    float shootCD = 0;

private:
    void OnLoaded(const Json& source) override;
    void OnEnable() override;
    void Update() override;

    void FireBurst() const;

    float shootTm = 0;  // when the next burst is due
    int count = 0;
};
