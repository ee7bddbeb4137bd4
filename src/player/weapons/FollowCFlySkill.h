#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "player/HurtType.h"

class Biont;
class FlySkillObj;

/// The plane's skill in the sky: a row of drones across the view.
class FollowCFlySkill : public Component {
public:
    /// One drone: where in the view it appears (0 to 1, from the lower left), and how long it waits before it rams.
    struct AddFlySkill {
        float CreatPositionOfViewX = 0;
        float CreatPositionOfViewY = 0;
        float TrackDelayTime = 0;
    };

    Ref<FlySkillObj> flySkillObj;  // the drone's template
    List<AddFlySkill> addFlySkills;

    void SetFlySkill();
};

/// A drone of the plane's skill. It flies in, stands and fires while it sweeps away whatever gets past it, and then
/// rams a target.
class FlySkillObj : public Component {
public:
    Ref<Object> bulletObj;
    float ShootBulletAllTime = 0;
    float shootBulletDelayTime = 0;
    Ref<Object> topAni;
    Ref<Object> backAni;  // hidden once it rams
    float moveSpeed = 0;
    float moveTime = 0;
    float moveTrackSpeed = 0;
    int attack = 0;
    int addAttack = 0;  // for each level of the plane
    HurtType hurtt = HurtType::NON;
    Ref<Object> DeadEffect;
    AudioClip DeadAudioClip;

    int attackDamage = 0;
    bool BeStartShootBullet = false;
    bool BeGetTrackerObj = false;
    bool BeTracker = false;
    Ref<Biont> TrackerBiont;
    float curMoveTime = 0;
    float curShootTime = 0;
    float curShootDelayTime = 0;
    float curTrackDelayTime = 0;
    float distanceCamera = 0;
    Vec3 trackObjPos;

    void SetInit(float trackdelay) { curTrackDelayTime = trackdelay; }
    void UpdateMove();
    void ShootBullet();
    void CheckEnemyPosition();
    void GetTargetBiont();

private:
    friend Registration<FlySkillObj>;

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    void StartShooting();
    void StartTracking();
    void SwitchOff();
    Vec3 EffectPlace(Biont& target) const;
};

/// A drone's bullet: straight ahead, until it hits or leaves the view.
class FlySkillBullet : public Component {
public:
    float moveSpeed = 0;
    int attackDamage = 0;
    HurtType hurtt = HurtType::NON;
    Ref<Object> deathTF;
    float distanceCamera = 0;

private:
    friend Registration<FlySkillBullet>;

    void OnEnable() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};
